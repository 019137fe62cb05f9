#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "colors/fill_patterns.h"
#include "colors/standard_colors.h"
#include "platform/painter_canvas.h"
#include "sheets/color_sample_sheet.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

using test::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

ColorSampleSheetInput input(ColorSampleTarget target, int width, int height, bool identifiers = true) {
    ColorSampleSheetInput in;
    in.target = target;
    in.width = width;
    in.height = height;
    in.identifierNames = identifiers;
    in.header.title = QString::fromUtf8(kColorSampleTitle);
    in.header.dateText = QStringLiteral("2015/03/01");
    in.header.timeText = QStringLiteral("9:05:07");
    in.header.printerName = QStringLiteral("Office Printer");
    in.header.printer = {600, 600};
    return in;
}

// The swatches: rectangles drawn with a pen that draws no outline, in
// drawing order (the screen's white clear comes first and is not one).
std::vector<RecordingCanvas::Call> swatches(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& call : canvas.rectangles()) {
        if (call.pen.style == PenStyle::Clear) out.push_back(call);
    }
    return out;
}

TEST(ColorSampleSheet, ScreenBoxOf950By623) {
    RecordingCanvas canvas;
    ASSERT_TRUE(drawColorSampleSheet(canvas, input(ColorSampleTarget::Screen, 950, 623)));

    // The box is painted white first.
    const auto& clear = canvas.calls.front();
    EXPECT_EQ(clear.kind, Kind::Rectangle);
    EXPECT_EQ(QRect(clear.x1, clear.y1, clear.x2, clear.y2), QRect(0, 0, 950, 623));
    EXPECT_EQ(clear.brush.style, BrushStyle::Solid);
    EXPECT_EQ(clear.brush.color, clWhite);

    const auto& header = canvas.calls.at(1);
    EXPECT_EQ(header.kind, Kind::Text);
    EXPECT_EQ(header.x1, 0);
    EXPECT_EQ(header.y1, 0);
    EXPECT_EQ(header.text, QStringLiteral("色見本　2015/03/01 9:05:07　［Screen:96 dpi］　［Printer:Office Printer　600x600 dpi]"));
    EXPECT_EQ(header.font.height, 15);
    EXPECT_EQ(header.font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(header.font.color, clBlack);

    const auto all = swatches(canvas);
    ASSERT_EQ(all.size(), 128u);
    const auto& first = all.front();
    EXPECT_EQ(QRect(QPoint(first.x1, first.y1), QPoint(first.x2, first.y2)), QRect(QPoint(95, 65), QPoint(180, 95)));
    EXPECT_EQ(first.brush.color, clBlack);
    EXPECT_EQ(first.brush.style, BrushStyle::Solid);
    // Row 16, column 8: x(800) = 760 ... x(890) = 845, y(1700) = 557 ... y(1790) = 586.
    const auto& last = all.back();
    EXPECT_EQ(QRect(QPoint(last.x1, last.y1), QPoint(last.x2, last.y2)), QRect(QPoint(760, 557), QPoint(845, 586)));
    EXPECT_EQ(last.brush.style, BrushStyle::Clear);

    // Identifier names at x(900) = 855, pattern identifiers at y(1800) = 590.
    const auto* navy = canvas.findText(QStringLiteral("clNavy"));
    ASSERT_NE(navy, nullptr);
    EXPECT_EQ(navy->x1, 855);
    EXPECT_EQ(navy->y1, 196);  // Trunc(623 / 1900 × 600)
    EXPECT_EQ(navy->font.color, standardColor(5).color);
    const auto* vertical = canvas.findText(QStringLiteral("bsVertical"));
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->x1, 665);
    EXPECT_EQ(vertical->y1, 590);
    EXPECT_EQ(vertical->font.color, clBlack);
}

TEST(ColorSampleSheet, EveryRowCrossesTheColourWithTheEightPatterns) {
    RecordingCanvas canvas;
    drawColorSampleSheet(canvas, input(ColorSampleTarget::Screen, 950, 623));
    const auto all = swatches(canvas);
    ASSERT_EQ(all.size(), 128u);
    for (int q = 1; q <= kStandardColorCount; ++q) {
        for (int n = 1; n <= kFillPatternCount; ++n) {
            const auto& swatch = all.at(static_cast<std::size_t>((q - 1) * 8 + (n - 1)));
            EXPECT_EQ(swatch.brush.color, standardColor(q).color) << q << "," << n;
            EXPECT_EQ(swatch.brush.style, fillPattern(n).style) << q << "," << n;
        }
    }
    // Pattern names along y(100), colour names down the left edge.
    const auto* hatch = canvas.findText(QStringLiteral("横線"));
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(QPoint(hatch->x1, hatch->y1), QPoint(570, 32));
    const auto* red = canvas.findText(QStringLiteral("赤色"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(QPoint(red->x1, red->y1), QPoint(0, 360));  // Trunc(623 / 1900 × 1100)
    EXPECT_EQ(red->font.color, clRed);
}

TEST(ColorSampleSheet, TheWhiteRowIsNamedInBlack) {
    RecordingCanvas canvas;
    drawColorSampleSheet(canvas, input(ColorSampleTarget::Screen, 950, 623));
    for (const char* name : {"白色", "clWhite"}) {
        const auto* text = canvas.findText(QString::fromUtf8(name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->font.color, clBlack) << name;
    }
    // Silver, the row above, keeps its own colour.
    EXPECT_EQ(canvas.findText(QStringLiteral("clSilver"))->font.color, standardColor(9).color);
}

TEST(ColorSampleSheet, PrintedPageIsNotClearedAndUsesTheSmallerFont) {
    // A landscape A4 of 6814 × 4760 printer pixels: y(40) = 100.
    RecordingCanvas canvas;
    drawColorSampleSheet(canvas, input(ColorSampleTarget::Printer, 6814, 4760));
    ASSERT_EQ(canvas.calls.front().kind, Kind::Text);
    EXPECT_EQ(canvas.calls.front().font.height, 100);
    const auto all = swatches(canvas);
    ASSERT_EQ(all.size(), 128u);
    EXPECT_EQ(canvas.rectangles().size(), 128u);
    const auto& first = all.front();
    EXPECT_EQ(QRect(QPoint(first.x1, first.y1), QPoint(first.x2, first.y2)),
              QRect(QPoint(681, 501), QPoint(1294, 726)));
}

TEST(ColorSampleSheet, IdentifierSwitchOffLeavesOutEveryIdentifierName) {
    RecordingCanvas on;
    drawColorSampleSheet(on, input(ColorSampleTarget::Screen, 950, 623, true));
    RecordingCanvas off;
    drawColorSampleSheet(off, input(ColorSampleTarget::Screen, 950, 623, false));
    // Header, 8 pattern names, 16 colour names, and with the switch on
    // 16 colour identifiers and 8 pattern identifiers.
    EXPECT_EQ(on.texts().size(), 1u + 8u + 16u + 16u + 8u);
    EXPECT_EQ(off.texts().size(), 1u + 8u + 16u);
    EXPECT_EQ(off.findText(QStringLiteral("clBlack")), nullptr);
    EXPECT_EQ(off.findText(QStringLiteral("bsSolid")), nullptr);
    EXPECT_EQ(swatches(off).size(), 128u);
}

struct HookCase {
    bool identifiers;
    int cancelAtCall;      // afterSwatch returns true at this call (0: never)
    bool completes;
    std::size_t swatches;  // drawn before the sheet stopped
    int rows;              // afterRow calls
    int polls;             // afterSwatch calls
};

TEST(ColorSampleSheet, PollsAfterEverySwatchAndReportsEveryRow) {
    const HookCase cases[] = {
        {true, 0, true, 128, 16, 129},   // and once after the pattern identifiers
        {false, 0, true, 128, 16, 128},  // no final poll without them
        {true, 33, false, 33, 4, 33},    // cancel at row 5's first swatch
        {true, 129, false, 128, 16, 129},  // cancel at the last poll: everything drawn
        {true, 1, false, 1, 0, 1},
    };
    for (const HookCase& c : cases) {
        RecordingCanvas canvas;
        ColorSampleSheetInput in = input(ColorSampleTarget::Printer, 6814, 4760, c.identifiers);
        int polls = 0;
        std::size_t callsAtCancel = 0;
        std::vector<int> rows;
        in.afterSwatch = [&] {
            if (++polls != c.cancelAtCall) return false;
            callsAtCancel = canvas.calls.size();
            return true;
        };
        in.afterRow = [&](int row) { rows.push_back(row); };
        EXPECT_EQ(drawColorSampleSheet(canvas, in), c.completes) << c.cancelAtCall;
        EXPECT_EQ(swatches(canvas).size(), c.swatches) << c.cancelAtCall;
        EXPECT_EQ(polls, c.polls) << c.cancelAtCall;
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows)) << c.cancelAtCall;
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], i + 1);
        // Nothing is drawn after the cancel.
        if (!c.completes) {
            EXPECT_EQ(canvas.calls.size(), callsAtCancel) << c.cancelAtCall;
        }
    }
}

// --- pixels ----------------------------------------------------------------

// A box where each swatch is 180 × 180 pixels: x(100) = 200, y(200) = 400.
constexpr int kBoxWidth = 2000;
constexpr int kBoxHeight = 3800;

QRect swatchRect(int q, int n) {
    return QRect(QPoint(200 * n, 200 * q + 200), QPoint(200 * n + 179, 200 * q + 379));
}

QRgb rgbOf(TColor color) { return qRgb(redOf(color), greenOf(color), blueOf(color)); }

class ColorSamplePixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ImageCanvas image(QSize(kBoxWidth, kBoxHeight));
        drawColorSampleSheet(image.canvas(), input(ColorSampleTarget::Screen, kBoxWidth, kBoxHeight));
        screen_ = new QImage(image.finish());
    }
    static void TearDownTestSuite() {
        delete screen_;
        screen_ = nullptr;
    }
    static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
    static QImage* screen_;
};
QImage* ColorSamplePixels::screen_ = nullptr;

TEST_F(ColorSamplePixels, SolidSwatchesTakeTheirColourExactly) {
    for (int q = 1; q <= kStandardColorCount; ++q) {
        const QRect r = swatchRect(q, 1);
        const QRgb want = rgbOf(standardColor(q).color) & 0xFFFFFF;
        for (const QPoint p : {r.topLeft(), r.center(), r.bottomRight()}) {
            EXPECT_EQ(at(*screen_, p.x(), p.y()), want) << "row " << q;
        }
        // The gap to the next column stays white.
        EXPECT_EQ(at(*screen_, r.right() + 1, r.center().y()), 0xFFFFFFu) << "row " << q;
    }
}

TEST_F(ColorSamplePixels, HatchesRepeatEveryEightPixelsWithWhiteBetween) {
    const int q = 12;  // blue
    const QRgb blue = rgbOf(standardColor(q).color) & 0xFFFFFF;
    for (int n = 2; n <= 7; ++n) {
        const QRect r = swatchRect(q, n);
        int coloured = 0;
        int total = 0;
        for (int y = r.top(); y + 8 <= r.bottom(); ++y) {
            for (int x = r.left(); x + 8 <= r.right(); ++x) {
                const QRgb here = at(*screen_, x, y);
                ASSERT_TRUE(here == blue || here == 0xFFFFFFu) << "pattern " << n << " at " << x << "," << y;
                EXPECT_EQ(here, at(*screen_, x + 8, y)) << "pattern " << n << " at " << x << "," << y;
                EXPECT_EQ(here, at(*screen_, x, y + 8)) << "pattern " << n << " at " << x << "," << y;
                coloured += here == blue ? 1 : 0;
                ++total;
            }
        }
        // One-pixel lines: 1 in 8 pixels for a single hatch, fewer than 2
        // in 8 for the crossed ones.
        const double share = static_cast<double>(coloured) / total;
        EXPECT_GT(share, 0.10) << "pattern " << n;
        EXPECT_LT(share, 0.26) << "pattern " << n;
    }
    // Horizontal lines: whole rows coloured, 8 apart.
    const QRect horizontal = swatchRect(q, 6);
    int lineRows = 0;
    for (int y = horizontal.top(); y <= horizontal.bottom(); ++y) {
        if (at(*screen_, horizontal.center().x(), y) == blue) {
            ++lineRows;
            EXPECT_EQ(at(*screen_, horizontal.left(), y), blue);
            EXPECT_EQ(at(*screen_, horizontal.right(), y), blue);
        }
    }
    // 180 rows with a line every 8th: 22 or 23 lines, depending on where
    // the pattern's line sits in its 8 × 8 cell.
    EXPECT_GE(lineRows, 22);
    EXPECT_LE(lineRows, 23);
}

TEST_F(ColorSamplePixels, ClearColumnAndWhiteRowLeaveTheSheetWhite) {
    for (int q = 1; q <= kStandardColorCount; ++q) {
        const QRect r = swatchRect(q, 8);
        for (int y = r.top(); y <= r.bottom(); y += 3) {
            for (int x = r.left(); x <= r.right(); x += 3) {
                ASSERT_EQ(at(*screen_, x, y), 0xFFFFFFu) << "row " << q << " at " << x << "," << y;
            }
        }
    }
    for (int n = 1; n <= kFillPatternCount; ++n) {
        const QRect r = swatchRect(16, n);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                ASSERT_EQ(at(*screen_, x, y), 0xFFFFFFu) << "pattern " << n << " at " << x << "," << y;
            }
        }
    }
}

// Each row's solid swatch in the colour its Japanese name says, written out
// here in red, green and blue rather than taken from the colour table, so
// that a wrong value in the table, a row drawn in another row's colour or
// red and blue swapped on the way to the canvas shows, on the screen and on
// paper alike.
TEST(ColorSampleSwatches, EachRowIsTheColourItsNameSays) {
    struct Expected {
        const char* name;
        QRgb rgb;
    };
    const Expected rows[kStandardColorCount] = {
        {"黒色", qRgb(0, 0, 0)},         {"栗色", qRgb(128, 0, 0)},       {"緑色", qRgb(0, 128, 0)},
        {"黄緑色", qRgb(128, 128, 0)},   {"濃紺色", qRgb(0, 0, 128)},     {"紫色", qRgb(128, 0, 128)},
        {"暗青緑色", qRgb(0, 128, 128)}, {"灰色", qRgb(128, 128, 128)},   {"銀色", qRgb(192, 192, 192)},
        {"赤色", qRgb(255, 0, 0)},       {"濃緑色", qRgb(0, 255, 0)},     {"青色", qRgb(0, 0, 255)},
        {"赤紫色", qRgb(255, 0, 255)},   {"空色", qRgb(0, 255, 255)},     {"黄色", qRgb(255, 255, 0)},
        {"白色", qRgb(255, 255, 255)},
    };
    for (const ColorSampleTarget target : {ColorSampleTarget::Screen, ColorSampleTarget::Printer}) {
        ImageCanvas image(QSize(kBoxWidth, kBoxHeight));
        drawColorSampleSheet(image.canvas(), input(target, kBoxWidth, kBoxHeight));
        const QImage sheet = image.finish();
        for (int q = 1; q <= kStandardColorCount; ++q) {
            const Expected& row = rows[q - 1];
            ASSERT_EQ(QString::fromUtf8(standardColor(q).japaneseName), QString::fromUtf8(row.name)) << "row " << q;
            const QRect swatch = swatchRect(q, 1);
            for (const QPoint p : {swatch.topLeft(), swatch.center(), swatch.bottomRight()}) {
                EXPECT_EQ(QColor(sheet.pixel(p)).name(), QColor(row.rgb).name())
                    << row.name << (target == ColorSampleTarget::Screen ? " on the screen" : " on paper");
            }
        }
    }
}

TEST(ColorSamplePixelsOnPaper, HatchGapsKeepWhatWasThere) {
    // The printer page is not cleared: on a grey page the gaps of a hatch
    // stay grey, and the clear column too.
    ImageCanvas image(QSize(kBoxWidth, kBoxHeight));
    Canvas& canvas = image.canvas();
    canvas.pen.style = PenStyle::Clear;
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = rgbColor(200, 200, 200);
    canvas.Rectangle(0, 0, kBoxWidth, kBoxHeight);
    drawColorSampleSheet(canvas, input(ColorSampleTarget::Printer, kBoxWidth, kBoxHeight));
    const QImage page = image.finish();
    const QRgb grey = qRgb(200, 200, 200) & 0xFFFFFF;
    const QRgb red = rgbOf(clRed) & 0xFFFFFF;
    const QRect cross = swatchRect(10, 4);
    int greys = 0;
    int reds = 0;
    for (int y = cross.top(); y <= cross.bottom(); ++y) {
        for (int x = cross.left(); x <= cross.right(); ++x) {
            const QRgb here = page.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(here == grey || here == red) << x << "," << y;
            (here == grey ? greys : reds) += 1;
        }
    }
    EXPECT_GT(greys, reds);
    EXPECT_GT(reds, 0);
    EXPECT_EQ(page.pixel(swatchRect(10, 8).center()) & 0xFFFFFF, grey);
}

}  // namespace
}  // namespace vex
