#include "widgets/text_sized_label.h"

#include <QEvent>

namespace vex {

TextSizedLabel::TextSizedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    adjustSize();
}

void TextSizedLabel::changeEvent(QEvent* event) {
    // The label has measured its text in the new font once its own handler
    // has run.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) adjustSize();
}

}  // namespace vex
