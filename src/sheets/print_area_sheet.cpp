#include "sheets/print_area_sheet.h"

#include <array>
#include <charconv>

#include "platform/canvas.h"
#include "platform/error.h"
#include "sheets/drawing_state.h"

namespace vex {

namespace {

constexpr long double kMillimetresPerInch = 25.39999L;

// Where the sheet's positions land on a target. Positions are given
// relative to the printable area's corner: on paper they stay as they are
// (the printer's origin is that corner); on the screen they are moved by
// the offsets onto the sheet of paper and mapped into the box.
class Placement {
public:
    static Placement paper() { return Placement(nullptr, 0, 0); }
    static Placement screen(const PageToBox& map, int offsetX, int offsetY) {
        return Placement(&map, offsetX, offsetY);
    }

    int x(int v) const { return map_ ? map_->x(v + offsetX_) : v; }
    int y(int v) const { return map_ ? map_->y(v + offsetY_) : v; }
    // A vertical distance, not a position.
    int height(int v) const { return map_ ? map_->y(v) : v; }

private:
    Placement(const PageToBox* map, int offsetX, int offsetY) : map_(map), offsetX_(offsetX), offsetY_(offsetY) {}

    const PageToBox* map_;
    int offsetX_;
    int offsetY_;
};

// The printable area's outline, both diagonals and the circle inset by
// PageHeight div 20 across the area's shorter direction.
void drawPrintableArea(Canvas& canvas, const Placement& at, const PaperLayout& paper) {
    const int width = paper.pageWidth;
    const int height = paper.pageHeight;
    canvas.Rectangle(at.x(0), at.y(0), at.x(width), at.y(height));
    canvas.MoveTo(at.x(0), at.y(0));
    canvas.LineTo(at.x(width), at.y(height));
    canvas.MoveTo(at.x(0), at.y(height));
    canvas.LineTo(at.x(width), at.y(0));

    // The inset comes from the height in both cases, not from the shorter
    // side; the circle's second extent copies the first in target pixels.
    const int l = height / 20;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (width > height) {
        y1 = at.y(l);
        y2 = at.y(height - l);
        x1 = at.x((width - (height - 2 * l)) / 2);
        x2 = x1 + (y2 - y1);
    } else {
        x1 = at.x(l);
        x2 = at.x(width - l);
        y1 = at.y((height - (width - 2 * l)) / 2);
        y2 = y1 + (x2 - x1);
    }
    canvas.Ellipse(x1, y1, x2, y2);
}

// Lines 1 to 4 down the left from 8l, lines 5 to 8 centred across the
// printable area from 2l; `lineHeight` is the height of "a" on the printer.
void drawMarginLines(Canvas& canvas, Canvas& printerCanvas, const Placement& at, const PrintAreaFacts& facts,
                     int lineHeight) {
    const QStringList lines = marginLineTexts(facts);
    const int l = facts.paper.pageHeight / 20;
    const int step = at.height(static_cast<int>(lineHeight * 1.5));
    int y = at.y(8 * l);
    for (int i = 0; i < 4; ++i) {
        canvas.TextOut(at.x(l), y, lines.at(i));
        y += step;
    }
    y = at.y(2 * l);
    for (int i = 4; i < 8; ++i) {
        const int textWidth = printerCanvas.TextWidth(lines.at(i));
        canvas.TextOut(at.x((facts.paper.pageWidth - textWidth) / 2), y, lines.at(i));
        y += step;
    }
}

}  // namespace

void checkPrintAreaFacts(const PrintAreaFacts& facts) {
    if (facts.printerInfo && (facts.dpiX < 1 || facts.dpiY < 1)) {
        throw Error(QStringLiteral("プリンタの解像度が正しくありません (%1x%2 dpi)").arg(facts.dpiX).arg(facts.dpiY));
    }
}

QString printerLineText(const QString& printerName, int dpiX, int dpiY) {
    return QStringLiteral("[Printer:") + printerName + QLatin1Char(' ') + QString::number(dpiX) +
           QLatin1Char('x') + QString::number(dpiY) + QStringLiteral(" dpi]");
}

QString marginLineText(const QString& label, int pixels, int dpi, const QString& decimalPoint) {
    if (dpi < 1) throw Error(QStringLiteral("プリンタの解像度が正しくありません (%1 dpi)").arg(dpi));
    const long double millimetres = static_cast<long double>(pixels) / dpi * kMillimetresPerInch;
    // Fixed notation with two decimals, correctly rounded and independent
    // of the C locale; the separator is the user's.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), millimetres, std::chars_format::fixed, 2);
    QString number = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    number.replace(QLatin1Char('.'), decimalPoint);
    return label + QString::number(pixels) + QStringLiteral(" pixels , ") + QLatin1Char(' ') + number +
           QStringLiteral(" mm");
}

QStringList marginLineTexts(const PrintAreaFacts& facts) {
    const PaperLayout& p = facts.paper;
    const QString& point = facts.decimalPoint;
    return {
        marginLineText(QStringLiteral("上余白= "), p.offsetY, facts.dpiY, point),
        marginLineText(QStringLiteral("下余白= "), p.physicalHeight - (p.pageHeight + p.offsetY), facts.dpiY, point),
        marginLineText(QStringLiteral("用紙高さ= "), p.physicalHeight, facts.dpiY, point),
        marginLineText(QStringLiteral("印刷範囲高さ= "), p.pageHeight, facts.dpiY, point),
        marginLineText(QStringLiteral("左余白= "), p.offsetX, facts.dpiX, point),
        marginLineText(QStringLiteral("右余白= "), p.physicalWidth - (p.pageWidth + p.offsetX), facts.dpiX, point),
        marginLineText(QStringLiteral("用紙幅= "), p.physicalWidth, facts.dpiX, point),
        marginLineText(QStringLiteral("印刷範囲幅= "), p.pageWidth, facts.dpiX, point),
    };
}

int printerFontHeight(int dpiY) {
    // 12 × dpi ÷ 72, rounded to nearest with halves away from zero.
    const long long scaled = 12LL * dpiY;
    const long long rounded = scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
    return -static_cast<int>(rounded);
}

void drawPrintAreaOnScreen(Canvas& box, QSize boxSize, Canvas& printerCanvas, const PrintAreaFacts& facts) {
    checkPrintAreaFacts(facts);
    const PaperLayout& paper = facts.paper;
    const PageToBox map(boxSize, paper.physicalWidth, paper.physicalHeight);

    box.brush.style = BrushStyle::Solid;
    box.brush.color = clWhite;
    box.pen.color = clWhite;
    box.pen.style = PenStyle::Solid;
    box.pen.width = 1;
    box.Rectangle(0, 0, boxSize.width(), boxSize.height());

    box.pen.color = clBlack;
    box.pen.style = PenStyle::Clear;
    box.brush.style = BrushStyle::Clear;
    printerCanvas.font.height = printerFontHeight(facts.dpiY);
    const int textHeight = printerCanvas.TextHeight(QStringLiteral("a"));

    box.font.height = map.x(textHeight);
    box.font.name = QString::fromUtf8(kSheetFontName);
    box.font.color = clBlack;
    box.font.style = FontStyle{};
    box.pen.style = PenStyle::Solid;

    const Placement at = Placement::screen(map, paper.offsetX, paper.offsetY);
    drawPrintableArea(box, at, paper);
    if (!facts.printerInfo) return;
    box.TextOut(at.x(20), at.y(20), printerLineText(facts.printerName, facts.dpiX, facts.dpiY));
    drawMarginLines(box, printerCanvas, at, facts, printerCanvas.TextHeight(QStringLiteral("a")));
}

void drawPrintAreaOnPaper(Canvas& printer, const PrintAreaFacts& facts) {
    checkPrintAreaFacts(facts);
    printer.pen.color = clBlack;
    printer.pen.style = PenStyle::Solid;
    printer.pen.width = 1;
    printer.brush.style = BrushStyle::Clear;
    printer.font.height = printerFontHeight(facts.dpiY);
    printer.font.name = QString::fromUtf8(kSheetFontName);
    printer.font.color = clBlack;
    printer.font.style = FontStyle{};

    const Placement at = Placement::paper();
    drawPrintableArea(printer, at, facts.paper);
    if (!facts.printerInfo) return;
    printer.TextOut(20, 10, printerLineText(facts.printerName, facts.dpiX, facts.dpiY));
    drawMarginLines(printer, printer, at, facts, printer.TextHeight(QStringLiteral("a")));
}

}  // namespace vex
