#pragma once

#include <QString>
#include <atomic>

#include "platform/printer_status.h"

namespace vex::print_queue {

// The print system's last word on the printer's state and supplies: the
// attributes its destination carries, which it learnt from the printer
// during the last job (a queue that never printed has no levels). Asks the
// local print system only, not the network; a printer found on the network
// without a queue has nothing here but what it announced. Throws
// PrinterError when the print system cannot be reached or does not know
// the printer.
PrinterStatus queueStatus(const QString& printer);

// Asks the printer itself: Get-Printer-Attributes over a connection to its
// device (not to the queue), trying to connect for up to `timeoutMs`. The
// answer's time is when the levels were reported (a printer counts its
// marker-change-time from its own start). Throws PrinterError when the
// printer cannot be reached, refuses, or is no network printer (a queue
// that writes files).
PrinterStatus deviceStatus(const QString& printer, int timeoutMs);

}  // namespace vex::print_queue
