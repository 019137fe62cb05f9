#pragma once

#include <QString>

namespace vex {

struct AppContext;

// Writes the information file of the context's printer and screen under
// `file` (made absolute), with its ".$$$" backup: the information page is
// filled as at start-up, off screen, and its writer used. Errors propagate.
// Where no real screen can be opened, the screen's figures are left empty
// and one warning line on standard error says why.
void writeInfoFileCommand(AppContext& context, const QString& file);

}  // namespace vex
