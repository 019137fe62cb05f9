/*
 * Reads facts out of a printer description's option list through the function table it is given,
 * and opens a connection that ends up as either a usable handle or an error text.
 */
#include "printing/cups/cups_access.h"

namespace vex::print_queue {

QString destOption(const cups_library::Functions& f, const cups_dest_t& dest, const char* name) {
    const char* value = f.getOption(name, dest.num_options, dest.options);
    return value ? QString::fromUtf8(value) : QString();
}

unsigned long printerType(const cups_library::Functions& f, const cups_dest_t& dest) {
    // A missing option or one that is not a number converts to 0, so no bit tests as set.
    return destOption(f, dest, "printer-type").toULong();
}

bool isNetworkPrinter(const cups_library::Functions& f, const cups_dest_t& dest) {
    return (printerType(f, dest) & CUPS_PRINTER_DISCOVERED) ||
           destOption(f, dest, "printer-is-temporary") == QLatin1String("true");
}

DeviceConnection::DeviceConnection(const cups_library::Functions& f, cups_dest_t* dest,
                                   int timeoutMs)
    : f_(f) {
    http_ = f_.connectDest(dest, CUPS_DEST_FLAGS_DEVICE, timeoutMs, nullptr, resource_,
                           sizeof resource_, nullptr, nullptr);
    if (http_ && f_.httpGetFd(http_) >= 0) return;
    // Read before httpClose, which might replace the library's last error.
    error_ = lastCupsError(f_);
    if (http_) f_.httpClose(http_);
    // Keeps the destructor from closing the handle a second time.
    http_ = nullptr;
}

DeviceConnection::~DeviceConnection() {
    if (http_) f_.httpClose(http_);
}

}  // namespace vex::print_queue
