#pragma once

#include <QString>
#include <vector>

#include "colors/tcolor.h"
#include "sheets/header_line.h"

namespace vex {

class Canvas;
class SheetScale;

// Rows from the 19th on start at 2000 sheet units, beyond the bottom edge
// of every target: at most this many rows can show.
constexpr int kRowSheetMaxVisibleRows = 18;

// The sheets that draw one colour per row with each of the eight fill
// patterns (gradation, specified colours).
struct RowSheetInput {
    HeaderFacts header;
    // Screen target: paint the box white before the drawing state is set.
    bool clearScreen = false;
    // The colours of the rows to draw, top row first.
    std::vector<TColor> rows;
    // `MdelphiOn` checked: the rows' identifier names and the pattern
    // identifiers are drawn.
    bool identifierNames = false;
    // N of the pattern identifiers' band at y(100 × N + 200).
    int patternIdentifierRow = 0;
    // The drawing stopped at a row that is not a number: nothing is drawn
    // after the rows.
    bool stopped = false;
};

// A row's label: the colour's identifier or hexadecimal name, upper case
// as a whole ("CLBLUE", "$000100FE").
QString rowLabel(TColor color);

// Draws the header line, the pattern names, the rows (label, eight
// swatches, identifier name) and the pattern identifiers. A row whose band
// starts on or below the bottom edge is pinned there by the scale and
// would draw nothing visible: it and the rows after it are skipped, so a
// list of any length draws in the time of seventeen rows.
void drawRowSheet(Canvas& canvas, const SheetScale& scale, const RowSheetInput& input);

}  // namespace vex
