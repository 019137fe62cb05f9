#pragma once

#include <QString>
#include <variant>

namespace vex {

// Where a printer's own colour profile is fetched from: the address the
// printer gave (profile-url), checked.
struct ProfileAddress {
    bool secure = false;  // https (an ipps address too)
    QString host;
    int port = 0;
    QString resource;     // path and query, as sent in the request
};

// The longest address taken from a printer.
inline constexpr int kMaxProfileAddressLength = 1024;

// The address to fetch `url` from, or why it is refused. A printer is
// outside the program and is believed in nothing: only http and https are
// fetched (ipp and ipps stand for them on the same host and port, 631 when
// none is given, as the print system reads them), only from `printerHost`,
// the host the printer itself is reached at (letter case and a final dot
// aside), never with a user name or password in the address.
std::variant<ProfileAddress, QString> checkProfileAddress(const QString& url, const QString& printerHost);

}  // namespace vex
