#pragma once

#include "printing/paper_catalogue.h"

namespace vex {

// The sheet of a paper in device pixels, in the orientation the content is
// drawn: the whole sheet, and the margins around the printable area.
struct SheetPixels {
    int fullWidth = 0;
    int fullHeight = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int pageWidth() const { return fullWidth - left - right; }
    int pageHeight() const { return fullHeight - top - bottom; }
    bool operator==(const SheetPixels&) const = default;
};

// The paper's sheet at `dpi`, converted once from its hundredths of a
// millimetre: the sheet, the left and top margins and the printable area
// each rounded on their own (the right and bottom margins are what is
// left), so that the printable area is the printer's to the nearest pixel.
// Landscape turns the content a quarter counter-clockwise on the paper, as
// IPP's landscape does: the content's top lies along the paper's left
// edge, its left along the paper's bottom.
SheetPixels sheetPixels(const MediaSize& paper, int dpi, bool landscape);

}  // namespace vex
