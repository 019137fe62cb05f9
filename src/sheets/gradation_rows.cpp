/*
 * Turns a start colour and an interval into a list of row colours: gradationRowColors settles the
 * number of rows and what invalid input becomes, and gradationRowColor does the arithmetic for one
 * row.
 */
#include "sheets/gradation_rows.h"

#include <algorithm>

#include "sheets/row_sheet.h"

namespace vex {

TColor gradationRowColor(std::int32_t start, std::int32_t interval, int s) {
    // Unsigned, because signed overflow is undefined: start 0x7FFFFFFF with interval 1 gives
    // 0x80000000 at s = 2, which turns negative and so passes the cap below.
    const std::uint32_t step = static_cast<std::uint32_t>(s) - 1u;
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(start) +
                                                 static_cast<std::uint32_t>(interval) * step);
    return value > 0x00FFFFFF ? 0x00FFFFFF : value;
}

std::vector<TColor> gradationRowColors(const GradationValues& values, SheetTarget target) {
    std::vector<TColor> rows;
    if (values.count <= 0) return rows;
    // Rows that can never show are not computed, so any count is cheap.
    const int computed = std::min(values.count, kRowSheetMaxVisibleRows);
    rows.reserve(static_cast<std::size_t>(computed));
    const bool invalid = !values.start || !values.interval;
    for (int s = 1; s <= computed; ++s) {
        if (target == SheetTarget::Paper && invalid) {
            rows.push_back(clBlack);
        } else {
            rows.push_back(
                gradationRowColor(values.start.value_or(0), values.interval.value_or(0), s));
        }
    }
    return rows;
}

}  // namespace vex
