#pragma once

#include <QSize>

namespace vex {

// The sheet of paper and its printable area in printer device pixels: the
// sheet spans 0 ... physicalWidth across, the printable area offsetX ...
// offsetX + pageWidth.
struct PaperLayout {
    int offsetX = 0;
    int offsetY = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// Makes a layout that cannot be drawn drawable: a sheet without extent, or
// a negative offset, becomes a sheet one pixel smaller than the printable
// area (at least 1 × 1) with zero offsets. The printable size is kept.
void repairPaperLayout(PaperLayout& layout);

// The size of the paint box that stands for the sheet of paper on a page
// of the given size: the paper's proportions, fitted to the page's height
// or width less 10 pixels on each side.
QSize printAreaBoxSize(QSize page, int physicalWidth, int physicalHeight);

// Printer pixels on the sheet to pixels in a box of the given size:
// Trunc(W ÷ physicalWidth × x), quotient first, in extended precision,
// limited to 0 ... W (and likewise down).
class PageToBox {
public:
    PageToBox(QSize box, int physicalWidth, int physicalHeight)
        : box_(box), physicalWidth_(physicalWidth), physicalHeight_(physicalHeight) {}

    int x(int pagePixels) const { return map(box_.width(), physicalWidth_, pagePixels); }
    int y(int pagePixels) const { return map(box_.height(), physicalHeight_, pagePixels); }

private:
    static int map(int extent, int physical, int value);

    QSize box_;
    int physicalWidth_;
    int physicalHeight_;
};

}  // namespace vex
