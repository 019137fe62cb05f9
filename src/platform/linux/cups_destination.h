#pragma once

#include <QString>

#include "platform/linux/cups_library.h"

namespace vex::print_queue {

// A copy of the description of printer `name`, which the caller frees with
// freeDests(1, …): a printer found on the network by what the search
// remembered of it, else the print system's queue ("queue" or
// "queue/instance"). Null when neither knows it.
cups_dest_t* copyDestination(const cups_library::Functions& f, const QString& name);

}  // namespace vex::print_queue
