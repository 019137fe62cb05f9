#include "sheets/page_box.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {
// Round to the nearest integer, halves to the even neighbour.
int roundEven(long double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

QRect fitPageBox(QSize panel, int pageWidth, int pageHeight) {
    const int availableHeight = std::max(1, panel.height() - 20);
    const int availableWidth = std::max(1, panel.width() - 20);
    // A page without extent has no shape to follow: use the whole space.
    if (pageWidth < 1 || pageHeight < 1) return QRect(10, 10, availableWidth, availableHeight);
    const long double pageRatio = static_cast<long double>(pageWidth) / pageHeight;
    const long double panelRatio = static_cast<long double>(panel.width()) / panel.height();

    const bool fitToHeight = pageWidth < pageHeight ? panelRatio > pageRatio : panelRatio >= pageRatio;
    int width = 0;
    int height = 0;
    if (fitToHeight) {
        height = availableHeight;
        width = roundEven(pageWidth * (static_cast<long double>(availableHeight) / pageHeight) + 0.9L);
    } else {
        width = availableWidth;
        height = roundEven(pageHeight * (static_cast<long double>(availableWidth) / pageWidth) + 0.9L);
    }
    return QRect(10, 10, width, height);
}

}  // namespace vex
