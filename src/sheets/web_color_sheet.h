#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vex {

class Canvas;

enum class WebSheetTarget { Screen, Printer };

// What the user set on the web colour page; a print reads it again for
// every colour, so a change made during the print applies from the next.
struct WebGridSettings {
    int labelMode = 0;  // 0 draws no text
    int rows = 7;       // 1 ... 25
    int columns = 8;    // 1 ... 25
};

// One selected colour as the sheet reaches it.
struct WebColorStep {
    int index = 0;       // k, 0 ... count - 1, in list order
    int count = 0;       // n, the number of selected colours
    bool drawn = false;  // its column is inside the grid
    QString code;        // its bare code "RRGGBB"
};

struct WebColorSheetInput {
    WebSheetTarget target = WebSheetTarget::Screen;
    // The target's extent in device pixels: the paint box or the printable
    // area of the landscape page.
    int width = 0;
    int height = 0;
    // Dots per inch of the target's canvas, for font sizes in points.
    int fontDpi = 96;
    QString header;     // the complete header line
    QStringList texts;  // the selected colours' texts, list order
    QStringList codes;  // their bare codes, same order
    // Read once for the cell sizes and again for every colour.
    std::function<WebGridSettings()> settings;
    // Called before and after each selected colour (the print's progress
    // and its cancel): afterColor answers true to stop the sheet there.
    std::function<void(const WebColorStep&)> beforeColor;
    std::function<bool()> afterColor;
};

// Trunc(1000 / (columns + 1)) and Trunc(1900 / (rows + 1)) sheet units.
int webCellWidth(int columns);
int webCellHeight(int rows);

// Negative cell height (a character height) of a font of `points` at
// `dpi`, rounded as the classic MulDiv does; 0 for size 0.
int fontHeightForPoints(int points, int dpi);

// The web colour sheet: header line, then the selected colours in a grid
// filled column by column, each cell holding its text (by the label mode,
// shrunk to fit the cell) above a swatch of its colour. Colours beyond the
// last column are not drawn but still reported to the hooks. The screen
// target is cleared white first; the printer page is not.
void drawWebColorSheet(Canvas& canvas, const WebColorSheetInput& input);

}  // namespace vex
