#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <vector>

#include "platform/printer_profile_report.h"

namespace vex::print_queue {

// What a printer's own profiles may cost: the largest download, and the
// time the question and all the downloads may take together, counted from
// the question.
struct ProfileFetchLimits {
    qint64 maxBytes = 8 * 1024 * 1024;
    std::chrono::milliseconds time{15000};
};

// The most profiles taken from one printer; the rest are not looked at.
inline constexpr int kMaxReportedProfiles = 8;

// Asks printer `printer` itself (Get-Printer-Attributes over a connection
// to its device, not to the queue) for printer-icc-profiles, and gives each
// profile with its fetch, which downloads it under `limits` from the
// printer's own host only (checkProfileAddress). The fetches share the
// question's time limit: each waits only for what is left of it, and once
// it has passed the fetch is refused at once, saying so. Empty for a
// printer that names none, or that is no network printer (a queue that
// writes files). Throws PrinterError when the printer cannot be reached or
// does not answer within the limit.
std::vector<ReportedPrinterProfile> reportedProfiles(const QString& printer, const ProfileFetchLimits& limits);

}  // namespace vex::print_queue
