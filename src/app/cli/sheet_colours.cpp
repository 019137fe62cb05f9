/*
 * Records distinct swatch colours in order of first use, passing over clear brushes and system
 * colours.
 */
#include "app/cli/sheet_colours.h"

#include <algorithm>

namespace vex {

void SheetColourCollector::fill(int x1, int y1, int x2, int y2) {
    if (brush.style == BrushStyle::Clear || isSystemColor(brush.color)) return;
    // Corners may come in either order, so min and max are compared: 0,0 to exactly the box's
    // width and height already counts as paper.
    if (std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= box_.width() &&
        std::max(y1, y2) >= box_.height())
        return;
    if (std::find(colours_.begin(), colours_.end(), brush.color) == colours_.end()) colours_.push_back(brush.color);
}

}  // namespace vex
