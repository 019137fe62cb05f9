#pragma once

#include <QSize>

#include "sheets/print_area_geometry.h"

namespace vex {

struct AppContext;
class Canvas;

// The print-area sheet's routines, shared by the page and the command line.

// Reads the printer geometry afresh, repairs what cannot be drawn and
// writes the repaired values back into printerGeometry(); returns them
// with the printable size.
PaperLayout readPrintAreaLayout(AppContext& context);

// The size of the print-area paint box (`PaintBox2`) on a page of the
// given size, from the geometry read and repaired now.
QSize printAreaBoxSizeFor(AppContext& context, QSize page);

// The screen drawing into a box of `size` pixels: geometry, resolution,
// printer name and the printer-information switch read afresh.
void drawPrintAreaScreen(AppContext& context, Canvas& canvas, QSize size);

// `PrintPrintArea`: one page in the printer's current orientation through
// the progress print job, with one poll for a cancel after the drawing.
void printPrintArea(AppContext& context);

}  // namespace vex
