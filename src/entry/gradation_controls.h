#pragma once

#include <QFrame>
#include <QPointer>
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace vex {

class SpinEdit;

// The most characters the interval edit keeps, and the row count spin box
// holds, with the count's range.
constexpr int kIntervalEditLength = 6;
constexpr int kCountEditLength = 4;
constexpr int kMinGradationRows = 1;
constexpr int kMaxGradationRows = 16;

// The gradation page's input panel (`PanelS4L`): the start colour in three
// scroll bars with hexadecimal edits, the interval, the row count, the hex
// keypad and the show button. The values live only in the controls' texts;
// the sheet reads them each time it is drawn.
class GradationControls : public QFrame {
    Q_OBJECT
  public:
    explicit GradationControls(QWidget* parent = nullptr);

    // What the sheet reads.
    QString startText() const;     // "$" + red + green + blue edit texts
    QString intervalText() const;  // "$" + interval edit text
    int count() const;             // the row count spin box's value

    // Handlers.
    void onRedScrolled();
    void onGreenScrolled();
    void onBlueScrolled();
    void onRedEdited();
    void onIntervalEdited();
    void onKeypadClicked(QObject* sender);
    // Replaces the selection of the edit control at its caret with the
    // text, as if it had been typed; does nothing for any other control.
    void InsertAtCaret(QWidget* control, const QString& text);

    QToolButton* showButton() const { return showButton_; }
    QLineEdit* redEdit() const { return redEdit_; }
    QLineEdit* greenEdit() const { return greenEdit_; }
    QLineEdit* blueEdit() const { return blueEdit_; }
    QLineEdit* intervalEdit() const { return intervalEdit_; }
    SpinEdit* countEdit() const { return countEdit_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top);
    QScrollBar* addScrollBar(const char* name, int top);
    QLineEdit* addEdit(const char* name, const QString& text, QRect geometry);
    void buildKeypad();

    QToolButton* showButton_ = nullptr;
    QScrollBar* redBar_ = nullptr;
    QScrollBar* greenBar_ = nullptr;
    QScrollBar* blueBar_ = nullptr;
    QLineEdit* redEdit_ = nullptr;
    QLineEdit* greenEdit_ = nullptr;
    QLineEdit* blueEdit_ = nullptr;
    QLineEdit* intervalEdit_ = nullptr;
    SpinEdit* countEdit_ = nullptr;
    QFrame* keypadPanel_ = nullptr;
    std::array<QToolButton*, 16> keypad_{};
    // The edit (or the count's spin box) that last had the focus.
    QPointer<QWidget> lastEdit_;
};

// The scroll bar position as the edit shows it: two upper-case hex digits.
QString scrollPositionText(int position);

}  // namespace vex
