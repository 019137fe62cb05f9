#pragma once

#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace vex {

class SpinEdit;

// The gradation page's input panel `PanelS4L`: the start colour in three
// scroll bars with hexadecimal edits, the interval, the row count, the hex
// keypad and the show button. The values live only in the controls' texts;
// the sheet reads them each time it is drawn.
class GradationControls : public QFrame {
    Q_OBJECT
  public:
    explicit GradationControls(QWidget* parent = nullptr);

    // What the sheet reads.
    QString startText() const;     // "$" + ER + EG + EB
    QString intervalText() const;  // "$" + E16
    int count() const;             // SpinEdit1's value

    // Handlers.
    void SBRChange();
    void SBGChange();
    void SBBChange();
    void ERChange();
    void E16Change();
    void SB_0Click(QObject* sender);
    // Replaces the selection of the edit control at its caret with the
    // text, as if it had been typed; does nothing for any other control.
    void InsertAtCaret(QWidget* control, const QString& text);

    QToolButton* SBdisp() const { return SBdisp_; }
    QLineEdit* ER() const { return ER_; }
    QLineEdit* EG() const { return EG_; }
    QLineEdit* EB() const { return EB_; }
    QLineEdit* E16() const { return E16_; }
    SpinEdit* SpinEdit1() const { return SpinEdit1_; }

  private:
    QLabel* addLabel(const char* name, const QString& text, int left, int top);
    QScrollBar* addScrollBar(const char* name, int top);
    QLineEdit* addEdit(const char* name, const QString& text, QRect geometry);
    void buildKeypad();

    QToolButton* SBdisp_ = nullptr;
    QScrollBar* SBR_ = nullptr;
    QScrollBar* SBG_ = nullptr;
    QScrollBar* SBB_ = nullptr;
    QLineEdit* ER_ = nullptr;
    QLineEdit* EG_ = nullptr;
    QLineEdit* EB_ = nullptr;
    QLineEdit* E16_ = nullptr;
    SpinEdit* SpinEdit1_ = nullptr;
    QFrame* PanelNum_ = nullptr;
    std::array<QToolButton*, 16> keypad_{};
};

// The scroll bar position as the edit shows it: two upper-case hex digits.
QString scrollPositionText(int position);

}  // namespace vex
