/*
 * Both axes share one conversion from sheet units to pixels, which truncates first and then
 * applies the limits.
 */
#include "sheets/sheet_scale.h"

#include <cmath>
#include <limits>

namespace vex {

int SheetScale::convert(int extent, long double units, int value) const {
    const long double factor = static_cast<long double>(extent) / units;
    const long double product = std::trunc(factor * static_cast<long double>(value));
    if (product < 0.0L) return 0;
    if (limits_ == Limits::Both && product > static_cast<long double>(extent)) return extent;
    // With the upper limit off the product can exceed int, and casting such a value would be
    // undefined behaviour.
    if (product > static_cast<long double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(product);
}

int SheetScale::x(int u) const { return convert(width_, 1000.0L, u); }

int SheetScale::y(int v) const { return convert(height_, 1900.0L, v); }

}  // namespace vex
