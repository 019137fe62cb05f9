/*
 * Builds the parts of a page half and fills its lists. makeHalf makes the title strip and the
 * body, a BodyBuilder then puts controls on that body, and controlsExtent measures them once they
 * are in place. A field from wrappedField carries its least height as a property, so
 * fitWrappedField can be run again whenever its text changes. Font lists show names made readable
 * by shownText and keep the raw face beside them.
 */
#include "device/info_page_controls.h"

#include <QCollator>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/shown_text.h"
#include "widgets/text_sized_label.h"

namespace vex::info_page {

namespace {

constexpr int kFontListItemHeight = 12;
constexpr int kSampleFontPixels = 16;
// The height a wrapped field keeps with one line of text or none.
constexpr char kLeastHeight[] = "vexmiraLeastHeight";

// Takes the list by value, so the caller's order is untouched. Names that differ only in case
// compare equal and keep their incoming order.
QStringList sortedFontNames(QStringList names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

}  // namespace

void setHint(QWidget* widget, const QString& hint) {
    widget->setStatusTip(hint);
}

void setHelpContext(QObject* object, int context) {
    object->setProperty("helpContext", context);
}

QString sampleFace() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QFont sampleFont() {
    QFont font(sampleFace());
    font.setPixelSize(kSampleFontPixels);
    return font;
}

QLabel* BodyBuilder::wrappedField(const char* name, const QRect& place, const QString& hint) {
    auto* field = this->field(new QLabel(body_), name, place, hint);
    field->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    field->setWordWrap(true);
    field->setTextFormat(Qt::PlainText);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Kept on the widget because fitWrappedField later overwrites the height that place gave it.
    field->setProperty(kLeastHeight, place.height());
    field->setFixedWidth(place.width());
    return field;
}

void fitWrappedField(QLabel* field) {
    // With a least height of 20, text needing 36 pixels gives 36, and text needing 16 gives 20.
    field->setFixedHeight(std::max(field->property(kLeastHeight).toInt(), field->heightForWidth(field->width())));
}

QSize controlsExtent(const QWidget* body) {
    const QRect controls = body->childrenRect();
    // QRect::right() is left + width - 1, hence the + 1. Controls from x = 8 with width 300 end at
    // 307, and 307 + 1 + 8 gives 316.
    return QSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.top());
}

QWidget* makeHalf(const char* name, const char* titleName, const QString& title, int titleHelp,
                  const char* bodyName, int bodyHelp, QWidget*& body, QLabel*& titleStrip) {
    // Created without a parent: the caller must place it in a layout or own it. The strip and the
    // body belong to it.
    auto* half = new QWidget;
    half->setObjectName(QString::fromLatin1(name));
    titleStrip = new QLabel(title, half);
    titleStrip->setObjectName(QString::fromLatin1(titleName));
    titleStrip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titleStrip->setAlignment(Qt::AlignCenter);
    titleStrip->setFixedHeight(24);
    setHelpContext(titleStrip, titleHelp);
    body = new QWidget(half);
    body->setObjectName(QString::fromLatin1(bodyName));
    setHelpContext(body, bodyHelp);
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleStrip);
    layout->addWidget(body, 1);
    return half;
}

void fillFontList(QListWidget& list, const QStringList& names) {
    // A face's name comes from its font file: it is shown with its control
    // characters written out, and the face itself is kept for its sample.
    for (const QString& name : sortedFontNames(names)) {
        // Constructing the item with the list appends it; entries already there stay.
        auto* item = new QListWidgetItem(shownText(name), &list);
        item->setData(Qt::UserRole, name);
        item->setSizeHint(QSize(0, kFontListItemHeight));
    }
}

QStringList shownTexts(const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) shown << shownText(name);
    return shown;
}

QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    // This is the text as shown, not the raw face stored under Qt::UserRole.
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

void setFace(QLineEdit& sample, const QString& face) {
    // Starting from the sample's own font keeps its size and style.
    QFont font = sample.font();
    font.setFamily(face);
    sample.setFont(font);
}

QLabel* BodyBuilder::label(const char* name, const QString& text, QPoint at, const QString& hint) {
    auto* label = new TextSizedLabel(text, body_);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    if (!hint.isEmpty()) setHint(label, hint);
    return label;
}

}  // namespace vex::info_page
