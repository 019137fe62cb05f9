/*
 * Builds the gradation input panel and keeps its edits in step with the scroll bars and the
 * keypad. Control runs one way: moving a bar rewrites its edit, while typing in an edit leaves the
 * bar where it is. The edits' texts are therefore what counts, and startText() and intervalText()
 * join them afresh at each call. Keypad buttons type into the focused edit, or into the last one
 * that had the focus, which the event filter remembers.
 */
#include "entry/gradation_controls.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "widgets/reading_order.h"
#include "widgets/text_sized_label.h"
#include "widgets/spin_edit.h"

namespace vex {

namespace {

constexpr int kHelpContext = 163;

// The help viewer reads the context number from this property, as on the
// main window's own controls.
void setHelp(QObject* object) {
    object->setProperty("helpContext", kHelpContext);
}

// Speed buttons take no focus from a click (a keypad button types into the
// edit that keeps the focus), but Tab reaches them and the space bar
// presses them.
QToolButton* makeSpeedButton(QWidget* parent, const QString& name, const QString& caption,
                             QRect geometry, bool flat) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRaise(flat);
    return button;
}

}  // namespace

QString scrollPositionText(int position) {
    // Pads to two digits, so 10 gives "0A" and 255 gives "FF".
    return QStringLiteral("%1").arg(position, 2, 16, QLatin1Char('0')).toUpper();
}

GradationControls::GradationControls(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelS4L"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setHelp(this);

    showButton_ = makeSpeedButton(this, QStringLiteral("SBdisp"), QStringLiteral("表示"),
                                  QRect(160, 16, 73, 33), false);

    addLabel("Label2", QStringLiteral("●開始色"), 8, 56);
    addLabel("Label10", QStringLiteral("赤 (00-FF)"), 16, 80);
    redBar_ = addScrollBar("SBR", 96);
    redEdit_ = addEdit("ER", QStringLiteral("00"), QRect(208, 96, 33, 20));
    addLabel("Label11", QStringLiteral("緑 (00-FF)"), 16, 128);
    greenBar_ = addScrollBar("SBG", 144);
    greenEdit_ = addEdit("EG", QStringLiteral("00"), QRect(208, 144, 33, 20));
    addLabel("Label12", QStringLiteral("青 (00-FF)"), 16, 176);
    blueBar_ = addScrollBar("SBB", 192);
    blueEdit_ = addEdit("EB", QStringLiteral("00"), QRect(208, 192, 33, 20));
    addLabel("Label13", QStringLiteral("●間隔 (0-FFFFFF) ->"), 8, 232);
    intervalEdit_ = addEdit("E16", QStringLiteral("FF"), QRect(16, 248, 89, 20));
    addLabel("Label14", QStringLiteral("●表示数　(1-16)"), 8, 288);

    countEdit_ = new SpinEdit(QStringLiteral("SpinEdit1"), kMinGradationRows, kMaxGradationRows,
                              kCountEditLength, this);
    countEdit_->setGeometry(16, 304, 57, 21);
    setHelp(countEdit_);

    buildKeypad();

    // Connected after the controls have their starting values, so building the panel runs none of
    // these handlers. The bars start at 0 and the edits at "00", so the two agree from the outset.
    connect(redBar_, &QScrollBar::valueChanged, this, [this] { onRedScrolled(); });
    connect(greenBar_, &QScrollBar::valueChanged, this, [this] { onGreenScrolled(); });
    connect(blueBar_, &QScrollBar::valueChanged, this, [this] { onBlueScrolled(); });
    // Only the red and interval edits have a handler that shortens their text.
    connect(redEdit_, &QLineEdit::textChanged, this, [this] { onRedEdited(); });
    connect(intervalEdit_, &QLineEdit::textChanged, this, [this] { onIntervalEdited(); });

    // The edit the keypad types into when Tab has taken the focus to it.
    for (QWidget* edit : {static_cast<QWidget*>(redEdit_), static_cast<QWidget*>(greenEdit_),
                          static_cast<QWidget*>(blueEdit_), static_cast<QWidget*>(intervalEdit_),
                          static_cast<QWidget*>(countEdit_)}) {
        edit->installEventFilter(this);
    }
    setReadingTabOrder(this);
}

bool GradationControls::eventFilter(QObject* watched, QEvent* event) {
    // The cast holds because the filter is installed on widgets alone; keep it so when adding
    // another watched object. The event is only noted and then passed on, so the edit still
    // receives its focus as usual.
    if (event->type() == QEvent::FocusIn) lastEdit_ = static_cast<QWidget*>(watched);
    return QFrame::eventFilter(watched, event);
}

QLabel* GradationControls::addLabel(const char* name, const QString& text, int left, int top) {
    auto* label = new TextSizedLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    return label;
}

QScrollBar* GradationControls::addScrollBar(const char* name, int top) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(16, top, 185, 16);
    // One bar covers one colour byte, 00 to FF. The page step of 16 changes the first hex digit
    // and keeps the second, as from 0A to 1A.
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(16);
    bar->setValue(0);
    // A scroll bar takes the focus like any windowed control.
    bar->setFocusPolicy(Qt::StrongFocus);
    setHelp(bar);
    return bar;
}

QLineEdit* GradationControls::addEdit(const char* name, const QString& text, QRect geometry) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    setHelp(edit);
    return edit;
}

void GradationControls::buildKeypad() {
    keypadPanel_ = new QFrame(this);
    keypadPanel_->setObjectName(QStringLiteral("PanelNum"));
    keypadPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    keypadPanel_->setGeometry(128, 232, 71, 71);
    setHelp(keypadPanel_);
    // Lays the digits out four to a row, with 0 to 3 at the top. For d = 13 the caption is "D",
    // the column 13 % 4 = 1 and the row 13 / 4 = 3, which puts the button at 20, 52.
    for (int d = 0; d < 16; ++d) {
        const QString digit = QString::number(d, 16).toUpper();
        QToolButton* button =
            makeSpeedButton(keypadPanel_, QStringLiteral("SB_") + digit, digit,
                            QRect(4 + 16 * (d % 4), 4 + 16 * (d / 4), 15, 14), true);
        keypad_[static_cast<std::size_t>(d)] = button;
        connect(button, &QToolButton::clicked, this, [this, button] { onKeypadClicked(button); });
    }
}

// The three texts are joined as they stand: "0A", "FF" and "00" give "$0AFF00". Nothing is padded,
// so a single "A" in the red edit gives "$AFF00".
QString GradationControls::startText() const {
    return QLatin1Char('$') + redEdit_->text() + greenEdit_->text() + blueEdit_->text();
}

QString GradationControls::intervalText() const {
    return QLatin1Char('$') + intervalEdit_->text();
}

int GradationControls::count() const {
    return countEdit_->value();
}

void GradationControls::onRedScrolled() {
    redEdit_->setText(scrollPositionText(redBar_->value()));
}
void GradationControls::onGreenScrolled() {
    greenEdit_->setText(scrollPositionText(greenBar_->value()));
}
void GradationControls::onBlueScrolled() {
    blueEdit_->setText(scrollPositionText(blueBar_->value()));
}

void GradationControls::onRedEdited() {
    // Four, not two: a fifth character cuts the text back to its first two.
    if (redEdit_->text().size() > 4) redEdit_->setText(redEdit_->text().left(2));
}

void GradationControls::onIntervalEdited() {
    // Six characters are kept and a seventh is cut off: "1234567" becomes "123456". The nested
    // call that setText() causes finds the length within the limit and stops.
    if (intervalEdit_->text().size() > kIntervalEditLength)
        intervalEdit_->setText(intervalEdit_->text().left(kIntervalEditLength));
}

void GradationControls::onKeypadClicked(QObject* sender) {
    const auto found = std::find(keypad_.begin(), keypad_.end(), sender);
    // A sender that is not one of the sixteen keypad buttons is ignored.
    if (found == keypad_.end()) return;
    // A click leaves the focus in the edit; a key press on a keypad button
    // that Tab reached types into the edit that had the focus before.
    QWidget* target = window()->focusWidget();
    // lastEdit_ is null until one of the watched edits has had the focus, and becomes null again
    // if that edit is deleted. InsertAtCaret() then does nothing, as it does when the window has
    // no focus widget.
    if (std::find(keypad_.begin(), keypad_.end(), target) != keypad_.end()) target = lastEdit_;
    InsertAtCaret(target, (*found)->text());
}

void GradationControls::InsertAtCaret(QWidget* control, const QString& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) {
        // A spin box is no line edit itself, but holds one as a child; the text goes there.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            edit = spin->findChild<QLineEdit*>();
    }
    // insert() replaces the selected text, moves the caret behind the new text and raises
    // textChanged, so the length limits of the red and interval edits apply to the keypad too.
    if (edit) edit->insert(text);
}

}  // namespace vex
