#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <chrono>

#include "printing/profile_address.h"

namespace vex::print_queue {

// Downloads the file at `address` over libcups's HTTP client (TLS for
// https): the whole of it, never more than `maxBytes`, and never waiting
// past `deadline` however the server behaves. `limit` is the printer's time
// limit the deadline ends, named in the reason; nothing is asked once the
// deadline has passed. Only an answer of 200 counts; a redirection is not
// followed (it could lead off the printer's host). Throws Error with the
// reason.
QByteArray fetchProfileBytes(const ProfileAddress& address, qint64 maxBytes,
                             std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds limit);

}  // namespace vex::print_queue
