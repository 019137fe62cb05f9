#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vex {

class Dialogs;

// The application title: the main window's design caption, the caption of
// the progress dialog and of every message box.
QString applicationTitle();

// The text of the standard error report: the error's text with a "."
// appended unless it already ends in "." or a character that sorts below it,
// or in a Japanese full stop, question or exclamation mark.
QString errorReportText(const QString& message);

// The message of any exception, as the error report shows it.
QString exceptionMessage(std::exception_ptr error);

// Shows the standard error report for the exception: an error box with the
// application title as caption.
void reportError(Dialogs& dialogs, std::exception_ptr error, QWidget* parent);

// Runs one command; any error it raises ends the command and reaches the
// standard error report, so that no exception crosses the event loop.
// Returns false when the command failed.
bool runGuarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& command);

}  // namespace vex
