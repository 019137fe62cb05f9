#pragma once

// What the printer layer's files over libcups share: the library itself,
// its last error as text, a printer's description by name and its options,
// and a connection to the printer behind a queue.
#include <QByteArray>
#include <QString>

#include "printing/cups/cups_library.h"

namespace vex::print_queue {

// The library, or the print system's error (PrinterError) when it cannot
// be loaded.
const cups_library::Functions& cupsFunctions();

// The library's last error on this thread, as text.
QString lastCupsError(const cups_library::Functions& f);

// A copy of the description of printer `name`, which the caller frees with
// freeDests(1, …): a printer found on the network by what the search
// remembered of it, else the print system's queue ("queue" or
// "queue/instance"). Null when neither knows it. `network`, when given,
// says whether it is a printer found on the network.
cups_dest_t* copyDestination(const cups_library::Functions& f, const QString& name,
                             bool* network = nullptr);

// A description, freed at the end of the scope.
struct DestinationCopy {
    const cups_library::Functions& f;
    cups_dest_t* dest;
    ~DestinationCopy() {
        if (dest) f.freeDests(1, dest);
    }
};

// An option of a printer's description as text; empty when it has none.
QString destOption(const cups_library::Functions& f, const cups_dest_t& dest, const char* name);

// The CUPS_PRINTER_* bits of a printer's description (class, found on the
// network, …); 0 when it gives none.
unsigned long printerType(const cups_library::Functions& f, const cups_dest_t& dest);

// A printer on the network that has no queue of its own: announced (found
// by the network search), or the temporary queue the print system makes
// for such a printer once it is used, which keeps neither that mark nor a
// driver.
bool isNetworkPrinter(const cups_library::Functions& f, const cups_dest_t& dest);

// A connection to the printer at a description's device address
// (cupsConnectDest), closed at the end of its life. The library hands back
// a connection even when it could not connect (and CUPS 2.4 reports its own
// connection attempt the wrong way round): one without a socket is none.
// Once connected, the description's device address is the printer's
// resolved one (a printer announced on the network by its service name).
class DeviceConnection {
  public:
    DeviceConnection(const cups_library::Functions& f, cups_dest_t* dest, int timeoutMs);
    ~DeviceConnection();
    DeviceConnection(const DeviceConnection&) = delete;
    DeviceConnection& operator=(const DeviceConnection&) = delete;

    // Null when none could be made; `error()` then says why.
    http_t* http() const { return http_; }
    const char* resource() const { return resource_; }
    const QString& error() const { return error_; }

  private:
    const cups_library::Functions& f_;
    http_t* http_ = nullptr;
    char resource_[1024] = {};
    QString error_;
};

}  // namespace vex::print_queue
