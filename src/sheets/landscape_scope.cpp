#include "sheets/landscape_scope.h"

namespace vex {

LandscapeScope::LandscapeScope(Printer& printer) : printer_(printer), noted_(printer.orientation()) {
    if (noted_ != Orientation::Landscape) {
        printer_.setOrientation(Orientation::Landscape);
        changed_ = true;
    }
}

LandscapeScope::~LandscapeScope() {
    if (!changed_) return;
    try {
        printer_.setOrientation(noted_);
    } catch (...) {
        // The printer refuses only while a job of its own is open; that job
        // restores the orientation when it ends.
    }
}

}  // namespace vex
