#pragma once

#include <QString>
#include <stdexcept>

namespace vex {

// An error that ends the command that raised it and reaches the standard
// error report. The message is kept as a QString so that Japanese texts
// survive unchanged; what() holds the same text in UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// Raised by the printer object: no printer can be selected, a job is
// already open, the printer refused a job.
class PrinterError : public Error {
public:
    using Error::Error;
};

}  // namespace vex

namespace vex {

// For a command whose routine this build does not have yet.
[[noreturn]] inline void throwNotAvailable(const QString& command) {
    throw Error(QStringLiteral("%1はまだ使えません").arg(command));
}

}  // namespace vex
