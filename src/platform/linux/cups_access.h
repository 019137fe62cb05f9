#pragma once

// What the printer layer's files over libcups share: the library itself,
// its last error as text, and a printer's description by name.
#include <QString>

#include "platform/linux/cups_library.h"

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
cups_dest_t* copyDestination(const cups_library::Functions& f, const QString& name, bool* network = nullptr);

}  // namespace vex::print_queue
