#include "sheets/web_color_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "colors/web_colors.h"
#include "platform/canvas.h"
#include "sheets/drawing_state.h"
#include "sheets/header_line.h"
#include "sheets/sheet_scale.h"

namespace vex {

namespace {

constexpr int kMaxGridCount = 25;
constexpr int kTextPoints = 9;

// Counts outside 1 ... 25 cannot come from the page's spin edits; keeping
// them inside guards the divisions and the grid walk.
WebGridSettings readSettings(const WebColorSheetInput& input) {
    WebGridSettings settings = input.settings ? input.settings() : WebGridSettings{};
    settings.rows = std::clamp(settings.rows, 1, kMaxGridCount);
    settings.columns = std::clamp(settings.columns, 1, kMaxGridCount);
    return settings;
}

// Nine tenths of a sheet length, fraction dropped.
int nineTenths(int units) {
    return static_cast<int>(std::trunc(0.9L * static_cast<long double>(units)));
}

struct Cell {
    int x0;
    int y0;
    int cellW;
    int cellH;
};

class SheetPainter {
  public:
    SheetPainter(Canvas& canvas, const WebColorSheetInput& input)
        : canvas_(canvas),
          input_(input),
          screen_(input.target == WebSheetTarget::Screen),
          scale_(input.width, input.height,
                 screen_ ? SheetScale::Limits::LowerOnly : SheetScale::Limits::Both) {}

    void run() {
        const WebGridSettings start = readSettings(input_);
        const int cellW = webCellWidth(start.columns);
        const int cellH = webCellHeight(start.rows);
        if (screen_) clearScreenBox(canvas_, input_.width, input_.height);
        setDrawingState(canvas_, scale_.y(48));
        drawSheetHeader(canvas_, input_.header, input_.width);

        const int count = static_cast<int>(std::min(input_.texts.size(), input_.codes.size()));
        int column = 0;
        int row = 0;
        for (int k = 0; k < count; ++k) {
            const WebGridSettings now = readSettings(input_);
            const bool drawn = column < now.columns;
            if (input_.beforeColor)
                input_.beforeColor(WebColorStep{k, count, drawn, input_.codes[k]});
            if (drawn) {
                const QString text = now.labelMode >= 1 ? input_.texts[k] : QString();
                drawCell(Cell{column * cellW, row * cellH + 100, cellW, cellH}, text,
                         input_.codes[k]);
            }
            // Down the column, then on to the top of the next one.
            if (++row > now.rows - 1) {
                row = 0;
                ++column;
            }
            if (input_.afterColor && input_.afterColor()) return;
        }
    }

  private:
    void drawCell(const Cell& cell, const QString& text, const QString& code) {
        const TColor color = WebCodeToColor(code.toStdString());
        canvas_.font.color = clBlack;
        fitFont(text, scale_.x(cell.cellW));

        canvas_.brush.color = clWhite;
        canvas_.brush.style = BrushStyle::Clear;
        canvas_.pen.color = clBlack;
        canvas_.pen.style = PenStyle::Clear;
        // A font shrunk to nothing draws no text and takes no height.
        const bool hasFont = canvas_.font.height != 0;
        if (hasFont) canvas_.TextOut(scale_.x(cell.x0), scale_.y(cell.y0), text);
        const int th = hasFont ? canvas_.TextHeight(text) : 0;

        canvas_.pen.width = 1;
        canvas_.pen.color = color;
        canvas_.pen.style = PenStyle::Clear;
        canvas_.brush.color = color;
        canvas_.brush.style = BrushStyle::Solid;
        // The screen adds the text height in its pixels to sheet units as
        // it is and leaves more room under the text than the paper; the
        // paper turns it into sheet units first, so that the swatch keeps
        // its place in the cell at any resolution.
        const int top = screen_ ? cell.y0 + 3 * th : cell.y0 + sheetUnitsY(th);
        const int bottom =
            screen_ ? cell.y0 + nineTenths(cell.cellH) + th : cell.y0 + nineTenths(cell.cellH);
        canvas_.Swatch(scale_.x(cell.x0), scale_.y(top), scale_.x(cell.x0 + nineTenths(cell.cellW)),
                       scale_.y(bottom));
    }

    // `pixels` down the target in sheet units (1900 the height), rounded up
    // so that the swatch starts below the text.
    int sheetUnitsY(int pixels) const {
        if (pixels <= 0 || input_.height <= 0) return 0;
        const std::int64_t units = (static_cast<std::int64_t>(pixels) * 1900 + input_.height - 1) / input_.height;
        return static_cast<int>(std::min<std::int64_t>(units, 1900));
    }

    // 9 points, or smaller in proportion when the text is wider than the cell.
    void fitFont(const QString& text, int cellPixels) {
        canvas_.font.height = fontHeightForPoints(kTextPoints, input_.fontDpi);
        const int width = canvas_.TextWidth(text);
        if (width > cellPixels) {
            const auto points = static_cast<int>(
                std::trunc(static_cast<long double>(cellPixels) / width * kTextPoints));
            canvas_.font.height = fontHeightForPoints(points, input_.fontDpi);
        }
    }

    Canvas& canvas_;
    const WebColorSheetInput& input_;
    const bool screen_;
    const SheetScale scale_;
};

}  // namespace

int webCellWidth(int columns) {
    return 1000 / (std::clamp(columns, 1, kMaxGridCount) + 1);
}

int webCellHeight(int rows) {
    return 1900 / (std::clamp(rows, 1, kMaxGridCount) + 1);
}

int fontHeightForPoints(int points, int dpi) {
    if (points <= 0 || dpi <= 0) return 0;
    const std::int64_t product = static_cast<std::int64_t>(points) * dpi;
    return -static_cast<int>((product * 2 + 72) / 144);
}

void drawWebColorSheet(Canvas& canvas, const WebColorSheetInput& input) {
    SheetPainter(canvas, input).run();
}

}  // namespace vex
