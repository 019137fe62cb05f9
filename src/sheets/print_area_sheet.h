#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include "sheets/print_area_geometry.h"

namespace vex {

class Canvas;

// What the print-area sheet shows: the (repaired) paper layout, the
// printer's resolution and name, the printer-information switch and the
// locale's decimal separator for the millimetre values.
struct PrintAreaFacts {
    PaperLayout paper;
    int dpiX = 0;
    int dpiY = 0;
    QString printerName;
    bool printerInfo = true;
    QString decimalPoint = QStringLiteral(".");
};

// "[Printer:" name " " dpiX "x" dpiY " dpi]".
QString printerLineText(const QString& printerName, int dpiX, int dpiY);

// label, pixels, " pixels , ", and " %f mm" of pixels ÷ dpi × 25.39999 (two
// decimals with the given separator): "上余白= 100 pixels ,  4.23 mm".
// Throws Error for a resolution below 1.
QString marginLineText(const QString& label, int pixels, int dpi, const QString& decimalPoint);

// The eight margin lines in drawing order: top, bottom, paper height,
// printable height (vertical resolution); left, right, paper width,
// printable width (horizontal resolution).
QStringList marginLineTexts(const PrintAreaFacts& facts);

// Throws Error when the switch is on and a resolution is below 1: the
// millimetre values cannot be computed.
void checkPrintAreaFacts(const PrintAreaFacts& facts);

// A font of 12 points at the printer's vertical resolution, as a character
// height in device pixels (a negative canvas font height).
int printerFontHeight(int dpiY);

// The sheet on the screen: the whole paper in a box of the given size,
// the printable area as a rectangle with its diagonals and a circle, and
// with the switch on the printer line and the margin lines. Text sizes
// are measured on `printerCanvas` in printer pixels, with its face.
// Throws Error, before drawing, when the switch is on and a resolution is
// below 1.
void drawPrintAreaOnScreen(Canvas& box, QSize boxSize, Canvas& printerCanvas, const PrintAreaFacts& facts);

// The same sheet on the printer page, whose origin is the printable area's
// corner. Sets the canvas's font to 12 points "ＭＳ ゴシック".
void drawPrintAreaOnPaper(Canvas& printer, const PrintAreaFacts& facts);

}  // namespace vex
