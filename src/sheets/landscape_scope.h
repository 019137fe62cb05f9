#pragma once

#include "platform/printer.h"

namespace vex {

// Notes the printer's orientation, turns it to landscape, and sets the
// noted orientation back when the scope ends, also when the work in
// between fails.
class LandscapeScope {
public:
    explicit LandscapeScope(Printer& printer);
    ~LandscapeScope();
    LandscapeScope(const LandscapeScope&) = delete;
    LandscapeScope& operator=(const LandscapeScope&) = delete;

    Orientation noted() const { return noted_; }

private:
    Printer& printer_;
    Orientation noted_;
    bool changed_ = false;
};

}  // namespace vex
