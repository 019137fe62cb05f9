#include "sheets/print_area_geometry.h"

#include <algorithm>
#include <cmath>

namespace vex {

void repairPaperLayout(PaperLayout& layout) {
    // One less than the printable size, so that the printable area's far
    // edges land on the box's edges.
    int width = layout.pageWidth - 1;
    int height = layout.pageHeight - 1;
    if (width < 1) width = height = 1;
    if (height < 1) width = height = 1;
    if (layout.physicalWidth < 1 || layout.physicalHeight < 1) {
        layout.physicalWidth = width;
        layout.physicalHeight = height;
        layout.offsetX = 0;
        layout.offsetY = 0;
    }
    if (layout.offsetX < 0 || layout.offsetY < 0) {
        layout.offsetX = 0;
        layout.offsetY = 0;
        layout.physicalWidth = width;
        layout.physicalHeight = height;
    }
}

QSize printAreaBoxSize(QSize page, int physicalWidth, int physicalHeight) {
    const int availableHeight = std::max(1, page.height() - 20);
    const int availableWidth = std::max(1, page.width() - 20);
    // Without extent the paper has no shape to follow (repairPaperLayout
    // prevents this).
    if (physicalWidth < 1 || physicalHeight < 1) return QSize(availableWidth, availableHeight);
    // The ratios come from the page's full size, not from the space left.
    const double pageRatio = static_cast<double>(physicalWidth) / physicalHeight;
    const double sheetRatio = page.height() == 0 ? 1.0 : static_cast<double>(page.width()) / page.height();
    // On a tie a portrait paper fits the width, a landscape or square one
    // the height.
    const bool fitToHeight = physicalWidth < physicalHeight ? sheetRatio > pageRatio : !(sheetRatio < pageRatio);
    // The scale is held as a double; the product and the addend 0.9 are
    // formed in extended precision and rounded halves to even.
    if (fitToHeight) {
        const double scale = static_cast<double>(availableHeight) / physicalHeight;
        const long double width = physicalWidth * static_cast<long double>(scale) + 0.9L;
        return QSize(static_cast<int>(std::nearbyint(width)), availableHeight);
    }
    const double scale = static_cast<double>(availableWidth) / physicalWidth;
    const long double height = physicalHeight * static_cast<long double>(scale) + 0.9L;
    return QSize(availableWidth, static_cast<int>(std::nearbyint(height)));
}

int PageToBox::map(int extent, int physical, int value) {
    if (physical < 1) return 0;  // repairPaperLayout prevents this
    const long double mapped = std::trunc(static_cast<long double>(extent) / physical * value);
    if (mapped > extent) return extent;
    if (mapped < 0) return 0;
    return static_cast<int>(mapped);
}

}  // namespace vex
