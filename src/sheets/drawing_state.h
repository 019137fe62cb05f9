#pragma once

#include "platform/canvas.h"

namespace vex {

// Screen only: paints the whole box white, then leaves a black pen.
void clearScreenBox(Canvas& canvas, int width, int height);

// The state every sheet starts from before its header: "ＭＳ ゴシック" in
// black without style at the given cell height, black clear pen, clear
// brush.
void setDrawingState(Canvas& canvas, int fontHeight);

// The face of every sheet's text.
inline const char* const kSheetFontName = "ＭＳ ゴシック";

}  // namespace vex
