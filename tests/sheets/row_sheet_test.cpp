/*
 * Draws the row sheet onto a canvas that records each call, then looks up texts and rectangles to
 * check their place, colour, pen and brush. inputWith builds the input for a list of colours, and
 * swatchesOf picks the pattern swatches out of the recorded rectangles. Expected pixels follow
 * from a sheet of 1000 by 1900 units scaled to the target, with fractions cut off. The last test
 * paints a real image instead, because hatch lines and gaps show only in pixels.
 */
#include <gtest/gtest.h>

#include "colors/fill_patterns.h"
#include "platform/painter_canvas.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

using test::RecordingCanvas;

RowSheetInput inputWith(std::vector<TColor> rows, bool identifierNames) {
    RowSheetInput input;
    input.header.title = QStringLiteral("色見本　");
    input.header.printerName = QStringLiteral("Office Printer");
    input.header.printer = {600, 600};
    // The count must be taken before rows is moved from on the next line. It places the pattern
    // identifiers directly below the last row by default.
    input.patternIdentifierRow = static_cast<int>(rows.size());
    input.rows = std::move(rows);
    input.identifierNames = identifierNames;
    return input;
}

// Tells a swatch by its clear pen, so a rectangle recorded with another pen style, such as an
// outline, is left out. The calls are copied, in the order the canvas lists them.
std::vector<RecordingCanvas::Call> swatchesOf(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& call : canvas.rectangles())
        if (call.pen.style == PenStyle::Clear) out.push_back(call);
    return out;
}

TEST(RowSheet, RowDrawsLabelEightSwatchesAndIdentifierName) {
    RecordingCanvas canvas;
    drawRowSheet(canvas, SheetScale(950, 623), inputWith({clBlue}, true));

    const auto* label = canvas.findText(QStringLiteral("CLBLUE"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 0);
    // Row 1 starts at unit 200: 200 × 623 / 1900 = 65.6, cut to 65.
    EXPECT_EQ(label->y1, 65);
    EXPECT_EQ(label->font.color, clBlue);
    EXPECT_EQ(label->font.height, 15);  // y(48)
    EXPECT_EQ(label->font.name, QStringLiteral("ＭＳ ゴシック"));

    const auto swatches = swatchesOf(canvas);
    ASSERT_EQ(swatches.size(), 8u);
    // The swatch covers units 100-190 across and 200-290 down. That gives 95 and 180.5 → 180 in x,
    // 65 and 95.1 → 95 in y.
    EXPECT_EQ(swatches[0].x1, 95);
    EXPECT_EQ(swatches[0].y1, 65);
    EXPECT_EQ(swatches[0].x2, 180);
    EXPECT_EQ(swatches[0].y2, 95);
    // r is the pattern number and counts from 1, while the list counts from 0. Pattern r stands in
    // the column at unit 100 × r, so the eighth starts at 800, which is pixel 760.
    for (int r = 1; r <= 8; ++r) {
        const auto& swatch = swatches[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(swatch.brush.style, fillPattern(r).style) << r;
        EXPECT_EQ(swatch.brush.color, clBlue);
        EXPECT_EQ(swatch.pen.color, clBlue);
        EXPECT_EQ(swatch.pen.width, 1);
        EXPECT_EQ(swatch.x1, SheetScale(950, 623).x(100 * r));
    }

    const auto* identifier = canvas.findText(QStringLiteral("clBlue"));
    ASSERT_NE(identifier, nullptr);
    // The name stands right of the eight swatches, at unit 900: 900 × 950 / 1000 = 855.
    EXPECT_EQ(identifier->x1, 855);
    EXPECT_EQ(identifier->y1, 65);
    EXPECT_EQ(identifier->brush.style, BrushStyle::Clear);

    // Header and the pattern names in black above the rows.
    const auto texts = canvas.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].x1, 0);
    EXPECT_EQ(texts[0].y1, 0);
    // The two ends are compared separately, since inputWith leaves the date, time and screen
    // resolution between them unset.
    EXPECT_TRUE(texts[0].text.startsWith(QStringLiteral("色見本　")));
    EXPECT_TRUE(texts[0].text.endsWith(QStringLiteral("Office Printer　600x600 dpi]")));
    const auto* solid = canvas.findText(QStringLiteral("ベタ"));
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->x1, 95);
    EXPECT_EQ(solid->y1, SheetScale(950, 623).y(100));
    EXPECT_EQ(solid->font.color, clBlack);
}

TEST(RowSheet, LabelIsUpperCaseAndBlackOnlyForExactWhite) {
    RecordingCanvas canvas;
    // Pure white would vanish on white paper, so its label turns black. 0x00FEFFFF differs from
    // white by one step in one channel and must keep its own colour.
    drawRowSheet(
        canvas, SheetScale(950, 623),
        inputWith({clWhite, 0x00FEFFFF, 0x0100FE, static_cast<TColor>(0xFF000005u)}, true));
    const auto* white = canvas.findText(QStringLiteral("CLWHITE"));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->font.color, clBlack);
    EXPECT_EQ(canvas.findText(QStringLiteral("clWhite"))->font.color, clBlack);
    const auto* light = canvas.findText(QStringLiteral("$00FEFFFF"));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->font.color, 0x00FEFFFF);
    // A colour without a name is written with eight digits, so 0x0100FE gains leading zeros.
    EXPECT_NE(canvas.findText(QStringLiteral("$000100FE")), nullptr);
    // A system colour reference is drawn in that colour and named by it.
    const auto* window = canvas.findText(QStringLiteral("CLWINDOW"));
    ASSERT_NE(window, nullptr);
    // The recorded font colour is still the reference itself, not the RGB value it stands for.
    EXPECT_EQ(window->font.color, static_cast<TColor>(0xFF000005u));
    EXPECT_NE(canvas.findText(QStringLiteral("clWindow")), nullptr);
}

TEST(RowSheet, PatternIdentifiersStandBelowRowNInBlack) {
    struct Case {
        int rows;
        int expectedTop;
    };
    const SheetScale scale(950, 623);
    // With N rows the identifiers start at unit 200 + 100 × N. For 17 rows that is 1900, the
    // sheet's full height, hence pixel 623.
    const Case cases[] = {{0, scale.y(200)}, {1, scale.y(300)}, {16, scale.y(1800)}, {17, 623}};
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        drawRowSheet(canvas, scale,
                     inputWith(std::vector<TColor>(static_cast<std::size_t>(c.rows), clRed), true));
        const auto* first = canvas.findText(QStringLiteral("bsSolid"));
        ASSERT_NE(first, nullptr) << c.rows;
        EXPECT_EQ(first->y1, c.expectedTop) << c.rows;
        EXPECT_EQ(first->font.color, clBlack);
        EXPECT_EQ(first->pen.style, PenStyle::Solid);
        EXPECT_NE(canvas.findText(QStringLiteral("bsClear")), nullptr);
    }
}

TEST(RowSheet, IdentifierSwitchOffDrawsNoIdentifiers) {
    RecordingCanvas canvas;
    drawRowSheet(canvas, SheetScale(950, 623), inputWith({clRed}, false));
    // The upper-case row label does not depend on the switch. The lookup tells CLRED from clRed,
    // so the two checks do not overlap.
    EXPECT_NE(canvas.findText(QStringLiteral("CLRED")), nullptr);
    EXPECT_EQ(canvas.findText(QStringLiteral("clRed")), nullptr);
    EXPECT_EQ(canvas.findText(QStringLiteral("bsSolid")), nullptr);
}

TEST(RowSheet, StoppedDrawingEndsAfterItsRows) {
    RecordingCanvas canvas;
    RowSheetInput input = inputWith({clRed, clBlue}, true);
    // Row 3 would put the identifiers at unit 500, well inside the sheet, so their absence comes
    // from the stop and not from the edge.
    input.patternIdentifierRow = 3;
    input.stopped = true;
    drawRowSheet(canvas, SheetScale(950, 623), input);
    EXPECT_NE(canvas.findText(QStringLiteral("CLBLUE")), nullptr);
    EXPECT_EQ(canvas.findText(QStringLiteral("bsSolid")), nullptr);
}

TEST(RowSheet, RowSeventeenIsTheLastThatShowsAndLongerListsCostNothingMore) {
    const SheetScale scale(950, 623);
    std::vector<TColor> rows(1'000'000, clRed);
    rows[16] = clBlue;   // row 17
    rows[17] = clWhite;  // row 18 starts at 1900: on the bottom edge
    RecordingCanvas canvas;
    RowSheetInput input = inputWith(std::move(rows), true);
    drawRowSheet(canvas, scale, input);
    const auto* row17 = canvas.findText(QStringLiteral("CLBLUE"));
    ASSERT_NE(row17, nullptr);
    EXPECT_EQ(row17->y1, scale.y(1800));
    EXPECT_EQ(canvas.findText(QStringLiteral("CLWHITE")), nullptr);
    // 17 rows of 8 patterns make 136 swatches; the other 999,983 rows add none.
    EXPECT_EQ(swatchesOf(canvas).size(), 17u * 8u);
    // inputWith set the identifier row to 1,000,000, far below the sheet, and the scale pins it to
    // the bottom edge.
    EXPECT_EQ(canvas.findText(QStringLiteral("bsSolid"))->y1, 623);
}

TEST(RowSheet, PixelsSolidFillsHatchesLeaveGapsClearStaysWhite) {
    // A box of 1000 × 1900 pixels: one sheet unit per pixel.
    ImageCanvas image(QSize(1000, 1900));
    RowSheetInput input = inputWith({clRed}, false);
    input.clearScreen = true;
    drawRowSheet(image.canvas(), SheetScale(1000, 1900), input);
    const QImage sheet = image.finish();
    // Row 1 spans 200-290; solid column 100-190.
    EXPECT_EQ(sheet.pixelColor(145, 245), QColor(255, 0, 0));
    // The left and top edges belong to the swatch, the right edge does not: pixel 100 is red and
    // pixel 190 is already white.
    EXPECT_EQ(sheet.pixelColor(100, 200), QColor(255, 0, 0));
    EXPECT_EQ(sheet.pixelColor(190, 245), QColor(255, 255, 255));  // the 10-unit gap
    // The horizontal hatch (column 6, 600-690) has red lines and white gaps.
    int red = 0, white = 0;
    // Walks down 90 pixels of one hatched swatch and counts exact matches. A blended pixel counts
    // as neither colour, and the loose limits leave the line spacing free.
    for (int y = 200; y < 290; ++y) {
        const QColor c = sheet.pixelColor(645, y);
        if (c == QColor(255, 0, 0))
            ++red;
        else if (c == QColor(255, 255, 255))
            ++white;
    }
    EXPECT_GT(red, 5);
    EXPECT_GT(white, 40);
    // The clear column (800-890) stays white throughout.
    for (int y = 200; y < 290; y += 3)
        for (int x = 800; x < 890; x += 3)
            ASSERT_EQ(sheet.pixelColor(x, y), QColor(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace vex
