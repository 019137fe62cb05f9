#pragma once

#include <QString>

namespace vex {

class CommandLine;

// Runs the command line's export or print without a window, on the real
// printer, screen and shell, and returns the exit status: 0 done, 1 the
// action failed (the error report's text on standard error), 2 a printer
// or paper that does not exist (one line on standard error).
int runCliAction(const CommandLine& commandLine);

// The one line on standard error for a bad option or value.
QString usageErrorLine(const QString& message);

}  // namespace vex
