#pragma once

#include <QDateTime>
#include <QString>

namespace vex {

class Canvas;
class Printer;
class Screen;

struct Resolution {
    int x = 0;
    int y = 0;
};

// The printer's dots per inch, or the fallback on both axes when they
// cannot be read.
Resolution printerResolution(const Printer& printer, int fallback);

struct HeaderFacts {
    QString title;      // e.g. "色見本　"
    QString dateText;   // short date format
    QString timeText;   // long time format
    // The screen's effective resolution, as the information page gives it:
    // the logical one times the scale (192 at 200 %).
    int screenDpi = 96;
    QString printerName;
    Resolution printer;
};

// title, date, " ", time, "　［Screen:", dpi, " dpi］", "　［Printer:",
// name, "　", x, "x", y, " dpi]".
QString headerText(const HeaderFacts& facts);

// The facts of a header line read now: the current date and time, the
// screen's dots per inch and the printer's name (which must be readable).
HeaderFacts readHeaderFacts(const QString& title, const Printer& printer, const Screen& screen,
                            Resolution resolution);

// Draws a sheet's header `header` at (0, 0) with the canvas's current
// state and, on the line below it, what the canvas says of how it changes
// the colours (Canvas::headerNote), fitted to the sheet's `width`.
void drawSheetHeader(Canvas& canvas, const QString& header, int width);

// Draws the header line at (0, 0) with the canvas's current state, from
// the current date and time, the screen and the printer. The printer's
// name must be readable; its resolution falls back to `fallback`.
void drawHeaderLine(Canvas& canvas, const QString& title, const Printer& printer,
                    const Screen& screen, Resolution resolution);

}  // namespace vex
