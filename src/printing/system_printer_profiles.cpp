// The question for the colour profiles the system printer's current
// printer says it has.
#include "printing/print_system_wait.h"
#include "printing/printer_profiles_query.h"
#include "printing/system_printer.h"

namespace vex {

std::function<std::vector<ReportedPrinterProfile>()> SystemPrinter::reportedProfilesQuestion() const {
    if (isPdfPrinter()) return {};
    const QString name = PrinterName();
    print_queue::ProfileFetchLimits limits;
    limits.time = printSystemTimeLimit();
    return [name, limits] { return print_queue::reportedProfiles(name, limits); };
}

}  // namespace vex
