#pragma once

#include <QAbstractSpinBox>
#include <optional>

namespace vex {

// A whole-number spin box in the manner of a classic spin edit: its text
// is the value, read afresh at every use, and may hold anything of up to
// `maxLength` characters while it has the focus (text put in by program
// code is not filtered). Typing refuses every character but digits, "+",
// "-" and the decimal separator. Losing the focus pulls a number outside
// the range back to the nearer bound; a text that is not a number stays
// and reads as the minimum.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    SpinEdit(const QString& name, int minimum, int maximum, int maxLength,
             QWidget* parent = nullptr);

    // The text read as a decimal integer; the minimum when it is not one.
    int value() const;
    void setValue(int value);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int clamp(int value) const;

    int minimum_;
    int maximum_;
    int maxLength_;
};

// A text read as a decimal integer (optional sign, one or more digits,
// within 32 bits); nothing otherwise.
std::optional<int> readDecimalInteger(const QString& text);

}  // namespace vex
