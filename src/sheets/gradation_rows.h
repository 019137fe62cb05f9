#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "colors/tcolor.h"

namespace vex {

enum class SheetTarget { Screen, Paper };

// The gradation's inputs as read: the start and interval texts read as
// hexadecimal colour texts (nothing when invalid) and the row count.
struct GradationValues {
    std::optional<std::int32_t> start;
    std::optional<std::int32_t> interval;
    int count = 1;
};

// Colour of row s (1 ...): start + interval × (s − 1) in 32-bit
// two's-complement arithmetic that wraps, then values above $FFFFFF are
// capped to $FFFFFF; negative values (system colour references) pass.
TColor gradationRowColor(std::int32_t start, std::int32_t interval, int s);

// The colours of the rows 1 ... count (none when count <= 0), as far as
// they can show on the sheet (kRowSheetMaxVisibleRows). An invalid
// text counts as 0 on its own on the screen; on paper either invalid text
// makes every row 0.
std::vector<TColor> gradationRowColors(const GradationValues& values, SheetTarget target);

}  // namespace vex
