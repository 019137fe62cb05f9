/*
 * Sets up a canvas for a sheet; clearScreenBox leaves a solid white brush and the font untouched,
 * so setDrawingState has to follow it for the sheet to start with a clear brush.
 */
#include "sheets/drawing_state.h"

namespace vex {

void clearScreenBox(Canvas& canvas, int width, int height) {
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = clWhite;
    canvas.pen.color = clWhite;
    canvas.Rectangle(0, 0, width, height);
    canvas.pen.color = clBlack;
}

void setDrawingState(Canvas& canvas, int fontHeight) {
    canvas.font.name = QString::fromUtf8(kSheetFontName);
    canvas.font.color = clBlack;
    canvas.font.style = FontStyle{};
    canvas.pen.color = clBlack;
    canvas.pen.style = PenStyle::Clear;
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.height = fontHeight;
}

}  // namespace vex
