/*
 * Draws a grid of swatches, one row per standard colour and one column per fill pattern, laid out
 * in sheet units that SheetScale turns into device pixels. The drawing state and header come
 * first, then the pattern names, the colour rows and, when asked for, a closing line of identifier
 * names. Hooks in the input let a caller follow the rows and stop between swatches.
 */
#include "sheets/color_sample_sheet.h"

#include "colors/color_names.h"
#include "colors/fill_patterns.h"
#include "colors/standard_colors.h"
#include "platform/canvas.h"
#include "sheets/drawing_state.h"
#include "sheets/sheet_scale.h"

namespace vex {

namespace {

// An empty hook counts as not cancelled; calling it unchecked would throw.
bool cancelled(const ColorSampleSheetInput& input) { return input.afterSwatch && input.afterSwatch(); }

}  // namespace

bool drawColorSampleSheet(Canvas& canvas, const ColorSampleSheetInput& input) {
    const SheetScale s(input.width, input.height);
    const bool screen = input.target == ColorSampleTarget::Screen;
    if (screen) clearScreenBox(canvas, input.width, input.height);
    setDrawingState(canvas, s.y(screen ? 48 : 40));
    drawSheetHeader(canvas, headerText(input.header), input.width);

    for (int n = 1; n <= kFillPatternCount; ++n) {
        canvas.TextOut(s.x(100 * n), s.y(100), QString::fromUtf8(fillPattern(n).japaneseName));
    }

    for (int q = 1; q <= kStandardColorCount; ++q) {
        const StandardColor& row = standardColor(q);
        const TColor c = row.color;
        // Rows run from 200 for q = 1 to 1700 for q = 16, between the pattern names at 100 and
        // their identifiers at 1800.
        const int top = 100 * q + 100;
        // White text would vanish on the white sheet.
        canvas.font.color = c == clWhite ? clBlack : c;
        canvas.brush.color = c;
        canvas.brush.style = BrushStyle::Clear;
        canvas.pen.width = 1;
        canvas.pen.color = c;
        canvas.pen.style = PenStyle::Clear;
        canvas.TextOut(0, s.y(top), QString::fromUtf8(row.japaneseName));
        for (int n = 1; n <= kFillPatternCount; ++n) {
            canvas.brush.style = fillPattern(n).style;
            canvas.Swatch(s.x(100 * n), s.y(top), s.x(100 * n + 90), s.y(top + 90));
            // Returns before afterRow, so a row cut short is not reported.
            if (cancelled(input)) return false;
        }
        canvas.brush.style = BrushStyle::Clear;
        if (input.identifierNames) {
            canvas.TextOut(s.x(900), s.y(top), QString::fromStdString(ColorToString(c)));
        }
        if (input.afterRow) input.afterRow(q);
    }

    if (input.identifierNames) {
        // The last row left its own colour in font, pen and brush.
        canvas.brush.color = clBlack;
        canvas.pen.color = clBlack;
        canvas.font.color = clBlack;
        canvas.brush.style = BrushStyle::Clear;
        canvas.pen.style = PenStyle::Solid;
        for (int n = 1; n <= kFillPatternCount; ++n) {
            canvas.TextOut(s.x(100 * n), s.y(1800), QString::fromLatin1(fillPattern(n).identifierName));
        }
        if (cancelled(input)) return false;
    }
    return true;
}

}  // namespace vex
