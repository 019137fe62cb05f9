#include "desktop/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include "widgets/caption_button.h"

namespace vex::test {

namespace {

// The text as drawn: a mnemonic's "&" is not drawn, "&&" draws one.
QString drawnText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString describe(const QWidget* widget, const QString& text, QRect ink, QRect room,
                 const QString& why) {
    return QStringLiteral("%1 %2 \"%3\": %4 x %5 at %6, %7; %8 (%9 x %10 at %11, %12)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(ink.width())
        .arg(ink.height())
        .arg(ink.x())
        .arg(ink.y())
        .arg(why)
        .arg(room.width())
        .arg(room.height())
        .arg(room.x())
        .arg(room.y());
}

// The room the widget's style gives its text, in the widget's coordinates,
// and how the text is aligned in it; empty when the widget shows no text of
// its own.
QRect textRoom(const QWidget* widget, QString* text, Qt::Alignment* alignment) {
    *alignment = Qt::AlignCenter;
    QStyle* style = widget->style();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() ||
            Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText)
            return {};
        *text = label->text();
        *alignment = label->alignment();
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    if (const auto* caption = qobject_cast<const CaptionButton*>(widget)) {
        *text = caption->text();
        *alignment = Qt::AlignLeft | Qt::AlignVCenter;
        return caption->rect().adjusted(caption->textMargin(), 0, 0, 0);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        *text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        *text = check->text();
        *alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        *text = radio->text();
        *alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return {};
        *text = tool->text();
        // The common style draws a tool button's label inside its frame.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        return tool->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        *text = group->title();
        *alignment = Qt::AlignLeft | Qt::AlignVCenter;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        // The title may run past the style's label box; it is cut only at
        // the group's right edge.
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, group);
        return QRect(label.left(), label.top(), group->width() - label.left(), label.height());
    }
    return {};
}

// Where the text's line falls when it is drawn aligned in the room: as
// wide as its advance (the measure the widgets size themselves by) and as
// high as the font's pixel size, the body of a Japanese glyph (the leading
// above and below may fall outside without cutting a glyph).
QRect lineRect(const QFont& font, const QString& text, const QRect& room, Qt::Alignment alignment) {
    const QSize line(QFontMetrics(font).horizontalAdvance(text), QFontInfo(font).pixelSize());
    return QStyle::alignedRect(Qt::LeftToRight, alignment, line, room);
}

void checkTabs(const QTabBar* tabs, QStringList& problems, int& checked) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QString text = drawnText(tabs->tabText(i));
        const QRect room = tabs->tabRect(i);
        const QRect ink = lineRect(tabs->font(), text, room, Qt::AlignCenter);
        ++checked;
        if (!room.contains(ink))
            problems << describe(tabs, text, ink, room, QStringLiteral("the tab has"));
    }
}

}  // namespace

QStringList textsThatDoNotFit(const QWidget* root, int* checked) {
    QStringList problems;
    int count = 0;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible()) continue;
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            checkTabs(tabs, problems, count);
            continue;
        }
        QString raw;
        Qt::Alignment alignment;
        const QRect room = textRoom(widget, &raw, &alignment);
        if (room.isNull()) continue;
        const QString text = drawnText(raw);
        if (text.isEmpty()) continue;
        const QRect ink = lineRect(widget->font(), text, room, alignment);
        ++count;
        if (!room.contains(ink)) {
            problems << describe(widget, text, ink, room, QStringLiteral("has"));
            continue;
        }
        // A control placed over the text hides what the room would show.
        const QRect drawn = ink.translated(widget->pos());
        const QWidget* parent = widget->parentWidget();
        if (!parent || widget->isWindow()) continue;
        bool above = false;
        for (const QObject* sibling : parent->children()) {
            if (sibling == widget) {
                above = true;
                continue;
            }
            const auto* other = qobject_cast<const QWidget*>(sibling);
            if (!above || !other || !other->isVisible() || other->isWindow()) continue;
            if (other->geometry().intersects(drawn)) {
                problems << describe(widget, text, ink, other->geometry(),
                                     QStringLiteral("covered by ") + other->objectName() +
                                         QStringLiteral(" at"));
            }
        }
    }
    if (checked) *checked = count;
    return problems;
}

}  // namespace vex::test
