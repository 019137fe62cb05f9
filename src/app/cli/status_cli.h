#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/printer_status.h"

namespace vex {

class Printer;

// --status: the current printer's state and supplies on standard output.
// The printer itself is always asked, under the print system's time limit:
// the queue's levels date from its last job, and a printer that answers
// does so in a moment (one that refuses the connection, at once). When it
// cannot be reached the print system's last values are written, with a note
// that says so, and why in a line on standard error. Throws PrinterError
// when the print system cannot tell.
void writeStatusCommand(Printer& printer);

// The lines --status writes for printer `name`: model, location, state,
// reasons, then a line per supply (or one that says no levels were
// reported), the time of the levels, and the note when there is one. No
// status is the built-in PDF printer's.
QStringList statusLines(const QString& name, const std::optional<PrinterStatus>& status, const QString& note);

}  // namespace vex
