// The status of the system printer's current printer: the print system's
// copy of it, and the question that asks the printer itself.
#include <chrono>

#include "printing/print_system_wait.h"
#include "printing/printer_status_query.h"
#include "printing/system_printer.h"

namespace vex {

std::optional<PrinterStatus> SystemPrinter::queueStatus() const {
    if (isPdfPrinter()) return std::nullopt;
    const QString name = PrinterName();
    return askPrintSystem<PrinterStatus>(name, [name] { return print_queue::queueStatus(name); });
}

std::function<PrinterStatus()> SystemPrinter::deviceStatusQuestion() const {
    if (isPdfPrinter()) return {};
    const QString name = PrinterName();
    const int limit = static_cast<int>(printSystemTimeLimit().count());
    return [name, limit] { return print_queue::deviceStatus(name, limit); };
}

}  // namespace vex
