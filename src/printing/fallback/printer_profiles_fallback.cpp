// A printer's own profiles where no CUPS is available: no printer can be
// asked, so none names any.
#include "printing/printer_profiles_query.h"

namespace vex::print_queue {

std::vector<ReportedPrinterProfile> reportedProfiles(const QString& /*printer*/, const ProfileFetchLimits& /*limits*/) {
    return {};
}

}  // namespace vex::print_queue
