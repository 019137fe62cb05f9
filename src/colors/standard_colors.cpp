/*
 * Holds the fixed table of standard colours with their Japanese names and gives access to it by a
 * row number that counts from 1.
 */
#include "colors/standard_colors.h"

#include <stdexcept>

namespace vex {

const std::array<StandardColor, kStandardColorCount>& standardColors() {
    // Values are $00BBGGRR, so 0x000000FF in row 10 is pure red and 0x00FF0000 in row 12 is pure
    // blue. Moving a row changes what its number returns.
    static const std::array<StandardColor, kStandardColorCount> table{{
        {"黒色", 0x00000000},
        {"栗色", 0x00000080},
        {"緑色", 0x00008000},
        {"黄緑色", 0x00008080},
        {"濃紺色", 0x00800000},
        {"紫色", 0x00800080},
        {"暗青緑色", 0x00808000},
        {"灰色", 0x00808080},
        {"銀色", 0x00C0C0C0},
        {"赤色", 0x000000FF},
        {"濃緑色", 0x0000FF00},
        {"青色", 0x00FF0000},
        {"赤紫色", 0x00FF00FF},
        {"空色", 0x00FFFF00},
        {"黄色", 0x0000FFFF},
        {"白色", 0x00FFFFFF},
    }};
    return table;
}

const StandardColor& standardColor(int n) {
    if (n < 1 || n > kStandardColorCount) throw std::out_of_range("standard colour number");
    return standardColors()[static_cast<std::size_t>(n - 1)];
}

}  // namespace vex
