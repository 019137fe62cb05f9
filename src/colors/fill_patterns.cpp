/*
 * Holds the fixed table of brush patterns and gives access to it by a number that counts from 1.
 */
#include "colors/fill_patterns.h"

#include <stdexcept>

namespace vex {

const std::array<FillPattern, kFillPatternCount>& fillPatterns() {
    // The row order differs from the BrushStyle enumerators, so a pattern number must not be cast
    // to a style: pattern 2 is BDiagonal, whose enumerator value is 5.
    static const std::array<FillPattern, kFillPatternCount> table{{
        {"ベタ", "bsSolid", BrushStyle::Solid},
        {"右上斜線", "bsBDiagonal", BrushStyle::BDiagonal},
        {"左上斜線", "bsFDiagonal", BrushStyle::FDiagonal},
        {"格子", "bsCross", BrushStyle::Cross},
        {"斜格子", "bsDiagCross", BrushStyle::DiagCross},
        {"横線", "bsHorizontal", BrushStyle::Horizontal},
        {"縦線", "bsVertical", BrushStyle::Vertical},
        {"透過", "bsClear", BrushStyle::Clear},
    }};
    return table;
}

const FillPattern& fillPattern(int n) {
    if (n < 1 || n > kFillPatternCount) throw std::out_of_range("fill pattern number");
    return fillPatterns()[static_cast<std::size_t>(n - 1)];
}

}  // namespace vex
