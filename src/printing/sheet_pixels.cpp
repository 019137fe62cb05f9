/*
 * Turns the paper's sides and margins to the content's orientation in hundredths of a millimetre
 * first, then converts them to pixels.
 */
#include "printing/sheet_pixels.h"

namespace vex {

SheetPixels sheetPixels(const MediaSize& paper, int dpi, bool landscape) {
    using paper_catalogue::pixels;
    // Across and down the content, in hundredths of a millimetre.
    const int across = landscape ? paper.length : paper.width;
    const int down = landscape ? paper.width : paper.length;
    const int leftMargin = landscape ? paper.bottom : paper.left;
    const int topMargin = landscape ? paper.left : paper.top;
    // In landscape the content's right edge lies along the paper's top.
    const int rightMargin = landscape ? paper.top : paper.right;
    const int bottomMargin = landscape ? paper.right : paper.bottom;

    SheetPixels sheet;
    sheet.fullWidth = pixels(across, dpi);
    sheet.fullHeight = pixels(down, dpi);
    sheet.left = pixels(leftMargin, dpi);
    sheet.top = pixels(topMargin, dpi);
    // Makes pageWidth() exactly the rounded printable width: 21000 across with margins of 500 at
    // 600 dpi gives 4961 - 118 - 4724 = 119, though 500 alone rounds to 118.
    sheet.right = sheet.fullWidth - sheet.left - pixels(across - leftMargin - rightMargin, dpi);
    sheet.bottom = sheet.fullHeight - sheet.top - pixels(down - topMargin - bottomMargin, dpi);
    return sheet;
}

}  // namespace vex
