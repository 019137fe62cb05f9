#include "widgets/caption_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vex {

CaptionButton::CaptionButton(const QString& name, int textMargin, QWidget* parent)
    : QToolButton(parent), textMargin_(textMargin) {
    setObjectName(name);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the flat panel (raised under the pointer, sunken
    // while pressed); the caption is drawn here, left-aligned.
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect textRect = rect().adjusted(textMargin_, 0, 0, 0);
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace vex
