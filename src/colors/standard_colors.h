#pragma once

#include <array>

#include "colors/tcolor.h"

namespace vex {

struct StandardColor {
    const char* japaneseName;  // UTF-8
    TColor color;
};

constexpr int kStandardColorCount = 16;

// The sixteen standard colours in the order of the colour sample sheet's rows.
const std::array<StandardColor, kStandardColorCount>& standardColors();

// Standard colour n, n = 1 ... 16.
const StandardColor& standardColor(int n);

}  // namespace vex
