#pragma once

#include <functional>

#include "sheets/header_line.h"

namespace vex {

class Canvas;

enum class ColorSampleTarget { Screen, Printer };

// Everything the colour sample sheet reads for one drawing.
struct ColorSampleSheetInput {
    // The screen box is painted white first and uses a font of y(48); the
    // printer page starts white and uses y(40).
    ColorSampleTarget target = ColorSampleTarget::Screen;
    // The target's extent in device pixels: the paint box, or the printable
    // area of the page.
    int width = 0;
    int height = 0;
    // `MdelphiOn` checked: colour and pattern identifier names are drawn.
    bool identifierNames = true;
    // The header line's facts; its title is kColorSampleTitle.
    HeaderFacts header;
    // A print's hooks. afterSwatch runs after every swatch and once after
    // the pattern identifier names; true means the job was cancelled and
    // the sheet draws nothing more. afterRow runs after each colour row
    // q = 1 ... 16.
    std::function<bool()> afterSwatch;
    std::function<void(int row)> afterRow;
};

// The header line's title of the colour sample sheet.
inline constexpr const char* kColorSampleTitle = "色見本　";

// The sixteen standard colours (rows) crossed with the eight fill patterns
// (columns), with the colours' and patterns' names. Returns false when
// afterSwatch reported a cancel.
bool drawColorSampleSheet(Canvas& canvas, const ColorSampleSheetInput& input);

}  // namespace vex
