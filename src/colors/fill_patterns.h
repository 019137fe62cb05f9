#pragma once

#include <array>

namespace vex {

// Brush styles of a canvas: solid, clear and the six standard hatches.
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct FillPattern {
    const char* japaneseName;    // UTF-8
    const char* identifierName;  // ASCII, e.g. "bsCross"
    BrushStyle style;
};

constexpr int kFillPatternCount = 8;

// The eight fill patterns in the order of the sheets' swatch columns.
const std::array<FillPattern, kFillPatternCount>& fillPatterns();

// Fill pattern n, n = 1 ... 8.
const FillPattern& fillPattern(int n);

}  // namespace vex
