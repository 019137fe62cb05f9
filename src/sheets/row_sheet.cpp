/*
 * Paints a table of fill-pattern swatches, one row per colour, laid out in sheet units that the
 * scale turns into pixels. The order matters because everything shares the canvas's font, brush
 * and pen: clearing and the drawing state come first, then the header and column names, then the
 * rows. Each row leaves its own colour behind, so the closing identifiers set theirs again.
 */
#include "sheets/row_sheet.h"

#include <algorithm>
#include <limits>

#include "colors/color_names.h"
#include "colors/fill_patterns.h"
#include "platform/canvas.h"
#include "sheets/drawing_state.h"
#include "sheets/sheet_scale.h"

namespace vex {

namespace {

// 100 × n + offset in sheet units, kept within int for any row count.
int band(long long n, int offset) {
    // The sum is formed in 64 bits and then saturated: n = 30000000 would give 3000000000, which
    // becomes the largest int instead of overflowing.
    const long long v = 100LL * n + offset;
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void drawRow(Canvas& canvas, const SheetScale& scale, int s, TColor color, bool identifierNames) {
    const int top = scale.y(band(s, 100));
    // White text would vanish on a white sheet, so a white row gets black lettering while its
    // swatches stay white.
    canvas.font.color = color == clWhite ? clBlack : color;
    canvas.brush.color = color;
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen.width = 1;
    canvas.pen.color = color;
    canvas.pen.style = PenStyle::Clear;
    canvas.TextOut(0, top, rowLabel(color));
    for (int r = 1; r <= kFillPatternCount; ++r) {
        canvas.brush.color = color;
        canvas.brush.style = fillPattern(r).style;
        canvas.pen.width = 1;
        canvas.pen.color = color;
        canvas.pen.style = PenStyle::Clear;
        // A swatch fills 90 of its 100 units, leaving a gap: row 1, pattern 1 covers x 100 to 190
        // and y 200 to 290.
        canvas.Swatch(scale.x(100 * r), top, scale.x(100 * r + 90), scale.y(band(s, 190)));
    }
    canvas.brush.style = BrushStyle::Clear;
    if (identifierNames)
        canvas.TextOut(scale.x(900), top, QString::fromStdString(ColorToString(color)));
}

}  // namespace

QString rowLabel(TColor color) {
    return QString::fromStdString(ColorToString(color)).toUpper();
}

void drawRowSheet(Canvas& canvas, const SheetScale& scale, const RowSheetInput& input) {
    if (input.clearScreen) clearScreenBox(canvas, scale.width(), scale.height());
    setDrawingState(canvas, scale.y(48));
    drawSheetHeader(canvas, headerText(input.header), scale.width());

    for (int r = 1; r <= kFillPatternCount; ++r) {
        canvas.TextOut(scale.x(100 * r), scale.y(100),
                       QString::fromUtf8(fillPattern(r).japaneseName));
    }

    const long long count = static_cast<long long>(input.rows.size());
    for (long long s = 1; s <= count; ++s) {
        // Tops never decrease with s, so the first row at the bottom edge ends the loop; a zero
        // height draws no rows.
        if (scale.y(band(s, 100)) >= scale.height()) break;
        drawRow(canvas, scale, static_cast<int>(s), input.rows[static_cast<std::size_t>(s - 1)],
                input.identifierNames);
    }
    if (input.stopped || !input.identifierNames) return;

    canvas.brush.color = clBlack;
    canvas.pen.color = clBlack;
    canvas.font.color = clBlack;
    canvas.brush.style = BrushStyle::Clear;
    canvas.pen.style = PenStyle::Solid;
    const int identifiersTop = scale.y(band(input.patternIdentifierRow, 200));
    for (int r = 1; r <= kFillPatternCount; ++r) {
        canvas.TextOut(scale.x(100 * r), identifiersTop,
                       QString::fromLatin1(fillPattern(r).identifierName));
    }
}

}  // namespace vex
