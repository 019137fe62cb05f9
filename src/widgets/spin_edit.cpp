/*
 * Keeps a whole number as the text of a line edit, with no second copy of it. readDecimalInteger
 * is the one parser behind value(), stepping and the range check on losing the focus. setValue
 * writes its number unclamped, so stepBy and focusOutEvent clamp before they call it.
 */
#include "widgets/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace vex {

std::optional<int> readDecimalInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Ends both an empty text and a lone sign, which hold no digit.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checking after each digit keeps the 64-bit value from overflowing on long texts. One
        // more than the int maximum passes here because -2147483648 is valid; without the minus
        // sign the range check below refuses 2147483648.
        if (value > 1LL + std::numeric_limits<int>::max()) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

SpinEdit::SpinEdit(const QString& name, int minimum, int maximum, int maxLength, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), maxLength_(maxLength) {
    setObjectName(name);
    lineEdit()->setMaxLength(maxLength);
    setValue(minimum);
}

int SpinEdit::value() const {
    return readDecimalInteger(text()).value_or(minimum_);
}

void SpinEdit::setValue(int value) {
    lineEdit()->setText(QString::number(value));
}

int SpinEdit::clamp(int value) const {
    return std::clamp(value, minimum_, maximum_);
}

void SpinEdit::stepBy(int steps) {
    // The sum is made in 64 bits so that it cannot overflow int. In a range of 0 to 100, 95 and 10
    // steps give 105, which is set as 100.
    const long long next = static_cast<long long>(value()) + steps;
    setValue(clamp(static_cast<int>(std::clamp<long long>(next, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()))));
    selectAll();
}

// Only the length counts, so a half-typed text such as "-" is accepted.
QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
    return input.size() <= maxLength_ ? QValidator::Acceptable : QValidator::Invalid;
}

// Both directions stay enabled at the bounds, where the clamp in stepBy holds the value.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys without text, control characters such as Backspace, and Ctrl combinations pass the
    // filter by and reach the base class.
    if (!typed.isEmpty() && typed.at(0) >= QLatin1Char(' ') &&
        !(event->modifiers() & Qt::ControlModifier)) {
        const QChar c = typed.at(0);
        const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('+') || c == QLatin1Char('-') ||
                             QLocale().decimalPoint() == QString(c);
        if (!allowed) {
            event->accept();
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // The text is rewritten only when its number is out of range, so "007" stays as typed where 7
    // is allowed.
    if (const std::optional<int> number = readDecimalInteger(text());
        number && clamp(*number) != *number) {
        setValue(clamp(*number));
    }
    QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace vex
