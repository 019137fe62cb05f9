#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vex {

// One colour profile a printer says it has (IPP's printer-icc-profiles):
// its name and address as the printer gives them, believed in nothing,
// and the fetch of its bytes, run only when the profile is wanted. The
// fetch throws Error with the reason when the address is refused (not on
// the printer's own host, not http or https), the download fails, is too
// large or does not end in time; the time is one for the question and all
// of the printer's profiles, so that once it has run out the fetch of each
// profile left is refused at once.
struct ReportedPrinterProfile {
    QString name;     // profile-name, as the printer gives it
    QString address;  // profile-url, as the printer gives it
    std::function<QByteArray()> fetch;
};

}  // namespace vex
