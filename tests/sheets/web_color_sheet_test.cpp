/*
 * Draws the web colour sheet onto a recording canvas with fixed text sizes and checks where
 * swatches and labels land, then samples real pixels at the end. Colours fill the grid column by
 * column, and the sheet asks the settings callback for the grid while the two hooks run around
 * each colour. Screen and paper targets share the grid but differ in clearing, in swatch position
 * and in what happens at the bottom edge. Most expected numbers come from cells of 1000 / (columns
 * + 1) by 1900 / (rows + 1) units, cut to whole units.
 */
#include "sheets/web_color_sheet.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "colors/web_colors.h"
#include "platform/painter_canvas.h"
#include "sheets/sheet_scale.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

using test::RecordingCanvas;

// A recording canvas whose texts are a fixed number of pixels high.
class MeasuredCanvas : public RecordingCanvas {
  public:
    // The swatch is placed under its label by this height, so a fixed value lets the tests work
    // out positions without any real font. Tests may set it before drawing.
    int lineHeight = 10;
    int TextHeight(const QString&) override { return lineHeight; }
};

QStringList allNames() {
    QStringList names;
    for (const std::string& name : webColorList(1)) names << QString::fromStdString(name);
    return names;
}

// Must list the colours in the same order as allNames, since the sheet pairs texts[k] with
// codes[k].
QStringList allBareCodes() {
    std::vector<std::string> codes;
    FillWebColorCodes(codes, 1);
    QStringList list;
    for (const std::string& code : codes) list << QString::fromStdString(code);
    return list;
}

QString bareCode(const char* name) {
    // Drops the code's leading character, as the sheet takes codes without it. The name must be a
    // listed web colour, because the lookup result is used directly.
    return QString::fromStdString(std::string(findWebColor(name)->code.substr(1)));
}

// A target as large as the sheet, so that sheet units are pixels.
WebColorSheetInput unitInput(WebSheetTarget target, WebGridSettings grid) {
    WebColorSheetInput input;
    input.target = target;
    input.width = 1000;
    input.height = 1900;
    input.fontDpi = 96;
    input.header = QStringLiteral("Web色見本　header");
    // Captures the grid by value: the parameter is gone by the time the sheet calls this. Tests
    // that change the grid while drawing replace the callback.
    input.settings = [grid] { return grid; };
    return input;
}

// The swatches: solid-brush rectangles that are not the white clearing.
std::vector<RecordingCanvas::Call> swatches(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> result;
    for (const auto& call : canvas.rectangles()) {
        // The clearing rectangle starts at the origin with a solid pen. Swatches have a clear pen
        // and start at unit 100 or lower on the sheet, so this test cannot drop one.
        if (call.brush.style == BrushStyle::Solid &&
            !(call.x1 == 0 && call.y1 == 0 && call.pen.style == PenStyle::Solid)) {
            result.push_back(call);
        }
    }
    return result;
}

TEST(WebColorSheet, CellSizesUseOneMoreThanTheCounts) {
    // One column more than the count is reckoned in: 1000 / 9 = 111.1 → 111. Likewise 1900 / 8 =
    // 237.5 → 237 for seven rows.
    EXPECT_EQ(webCellWidth(8), 111);
    EXPECT_EQ(webCellHeight(7), 237);
    EXPECT_EQ(webCellWidth(1), 500);
    EXPECT_EQ(webCellHeight(1), 950);
    EXPECT_EQ(webCellHeight(25), 73);
    EXPECT_EQ(webCellWidth(25), 38);
}

TEST(WebColorSheet, PointSizesBecomeCharacterHeights) {
    struct Case {
        int points, dpi, height;
    };
    // The height is points × dpi / 72, rounded to the nearest pixel and negated; a negative height
    // means character height without the internal leading. 9 points at 300 dpi are 37.5 → -38. At
    // 1 point, 36 dpi gives exactly a half and becomes -1, while 35 dpi falls just short and
    // becomes 0.
    const Case cases[] = {{9, 96, -12},   {9, 600, -75}, {9, 300, -38}, {1, 96, -1}, {1, 36, -1},
                          {10, 100, -14}, {0, 96, 0},    {9, 1, 0},     {1, 35, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(fontHeightForPoints(c.points, c.dpi), c.height) << c.points << "@" << c.dpi;
}

TEST(WebColorSheet, StartGridDrawsTheFirstFiftySixColumnByColumn) {
    MeasuredCanvas canvas;
    // Seven rows and eight columns hold 56 of the 140 colours, so both the drawn and the undrawn
    // case occur.
    WebColorSheetInput input = unitInput(WebSheetTarget::Printer, {1, 7, 8});
    input.texts = allNames();
    input.codes = allBareCodes();
    std::vector<WebColorStep> steps;
    input.beforeColor = [&steps](const WebColorStep& step) { steps.push_back(step); };
    int after = 0;
    // Returning false lets the drawing go on; the count below shows that the hook also runs for
    // colours outside the grid.
    input.afterColor = [&after] {
        ++after;
        return false;
    };
    drawWebColorSheet(canvas, input);

    const auto drawn = swatches(canvas);
    ASSERT_EQ(drawn.size(), 56u);
    for (int k = 0; k < 56; ++k) {
        const auto& swatch = drawn[static_cast<size_t>(k)];
        // Colours run down a column before moving right. For k = 9 this gives column 1, row 2, so
        // the swatch starts at x 111 and y 2 × 237 + 110 = 584.
        const int column = k / 7;
        const int row = k % 7;
        EXPECT_EQ(swatch.x1, column * 111) << k;
        // The swatch takes nine tenths of the cell: 99.9 → 99 across and 213.3 → 213 down. Its top
        // lies below the text, 10 pixels high here.
        EXPECT_EQ(swatch.x2, column * 111 + 99) << k;
        EXPECT_EQ(swatch.y1, row * 237 + 100 + 10) << k;
        EXPECT_EQ(swatch.y2, row * 237 + 100 + 213) << k;
        EXPECT_EQ(swatch.brush.color, WebCodeToColor(input.codes[k].toStdString())) << k;
        EXPECT_EQ(swatch.pen.style, PenStyle::Clear);
    }
    // Every colour still passes the hooks, the undrawn ones marked so.
    ASSERT_EQ(steps.size(), 140u);
    EXPECT_EQ(after, 140);
    for (int k = 0; k < 140; ++k) {
        EXPECT_EQ(steps[static_cast<size_t>(k)].index, k);
        EXPECT_EQ(steps[static_cast<size_t>(k)].count, 140);
        EXPECT_EQ(steps[static_cast<size_t>(k)].drawn, k < 56) << k;
        EXPECT_EQ(steps[static_cast<size_t>(k)].code, input.codes[k]);
    }
    // The texts are those of the drawn colours, at the cell's corner.
    const auto* last = canvas.findText(QStringLiteral("indianred"));  // index 55
    ASSERT_NE(last, nullptr);
    // Index 55 is column 7, row 6, the last cell of the grid: 7 × 111 = 777.
    EXPECT_EQ(last->x1, 777);
    EXPECT_EQ(last->y1, 6 * 237 + 100);
    EXPECT_EQ(canvas.findText(QStringLiteral("indigo")), nullptr);  // index 56
}

TEST(WebColorSheet, ScreenAndPaperPlaceTheSwatchDifferentlyUnderTheText) {
    struct Case {
        WebSheetTarget target;
        int top, bottom;
    };
    // th = 10; cell 111 × 237, row 0: y0 = 100, nine tenths of 237 = 213.
    const Case cases[] = {{WebSheetTarget::Screen, 100 + 30, 100 + 213 + 10},
                          {WebSheetTarget::Printer, 100 + 10, 100 + 213}};
    for (const Case& c : cases) {
        MeasuredCanvas canvas;
        WebColorSheetInput input = unitInput(c.target, {1, 7, 8});
        input.texts = {QStringLiteral("red")};
        input.codes = {bareCode("red")};
        drawWebColorSheet(canvas, input);
        const auto drawn = swatches(canvas);
        ASSERT_EQ(drawn.size(), 1u);
        // For the same text height the screen's swatch starts 20 pixels lower than the one on
        // paper and ends 10 lower.
        EXPECT_EQ(drawn[0].y1, c.top);
        EXPECT_EQ(drawn[0].y2, c.bottom);
        EXPECT_EQ(drawn[0].brush.color, clRed);
    }
}

// On paper the text's height is turned into sheet units before the swatch
// is placed under it: at 600 and 1200 dpi, for any number of rows, every
// swatch has a height and stays in its cell below its text.
TEST(WebColorSheet, OnPaperEverySwatchKeepsItsPlaceInTheCellAtAnyResolution) {
    for (const int dpi : {300, 600, 1200}) {
        for (const int rows : {7, 16, 20, 23, 25}) {
            MeasuredCanvas canvas;
            // The printable area of landscape A4 at this resolution; a
            // nine-point text line.
            WebColorSheetInput input;
            input.target = WebSheetTarget::Printer;
            // Millimetres × dpi / 25.4 in whole numbers; multiplying first keeps the precision. At
            // 600 dpi the page is 7015 by 4960 pixels.
            input.width = 297 * dpi * 10 / 254;
            input.height = 210 * dpi * 10 / 254;
            input.fontDpi = dpi;
            input.settings = [rows] { return WebGridSettings{1, rows, 8}; };
            input.texts = allNames();
            input.codes = allBareCodes();
            // Nine points in pixels, where adding 36, half of 72, rounds to the nearest: 38 at 300
            // dpi, 75 at 600.
            canvas.lineHeight = (9 * dpi + 36) / 72;
            drawWebColorSheet(canvas, input);
            const auto drawn = swatches(canvas);
            ASSERT_FALSE(drawn.empty()) << dpi << " dpi, " << rows << " rows";
            const SheetScale scale(input.width, input.height);
            const int cellH = webCellHeight(rows);
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                // Swatches come column by column and each full column has this many rows, so the
                // remainder is the row.
                const int row = static_cast<int>(i) % rows;
                const int cellTop = scale.y(row * cellH + 100);
                // Both sides are in pixels: the cell top has been scaled and lineHeight is already
                // a pixel count. With 25 rows at 600 dpi a cell is 73 units, about 190 pixels, and
                // the text takes 75 of them. Adding those 75 as if they were units would push the
                // swatch out of its cell.
                EXPECT_GE(drawn[i].y1, cellTop + canvas.lineHeight) << dpi << " dpi, " << rows << " rows, " << i;
                EXPECT_GT(drawn[i].y2 - drawn[i].y1, canvas.lineHeight / 2) << dpi << " dpi, " << rows << " rows, " << i;
                EXPECT_LE(drawn[i].y2, scale.y(row * cellH + 100 + cellH)) << dpi << " dpi, " << rows << " rows, " << i;
            }
        }
    }
}

TEST(WebColorSheet, OnlyTheScreenIsClearedAndTheHeaderComesFirst) {
    for (WebSheetTarget target : {WebSheetTarget::Screen, WebSheetTarget::Printer}) {
        MeasuredCanvas canvas;
        WebColorSheetInput input = unitInput(target, {1, 7, 8});
        input.width = 950;
        input.height = 623;
        input.texts = {QStringLiteral("blue")};
        input.codes = {bareCode("blue")};
        drawWebColorSheet(canvas, input);
        ASSERT_FALSE(canvas.calls.empty());
        const bool screen = target == WebSheetTarget::Screen;
        const auto& first = canvas.calls.front();
        if (screen) {
            EXPECT_EQ(first.kind, RecordingCanvas::Kind::Rectangle);
            EXPECT_EQ(first.x2, 950);
            EXPECT_EQ(first.y2, 623);
            EXPECT_EQ(first.brush.color, clWhite);
        }
        // The header must come before any label, so it is the first text on both targets.
        const auto texts = canvas.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, input.header);
        EXPECT_EQ(texts[0].x1, 0);
        EXPECT_EQ(texts[0].y1, 0);
        EXPECT_EQ(texts[0].font.height, 15);  // y(48) on 623
        EXPECT_EQ(texts[0].font.name, QStringLiteral("ＭＳ ゴシック"));
        // One colour gives one swatch; the screen adds the clearing rectangle, while paper needs
        // none.
        EXPECT_EQ(canvas.rectangles().size(), screen ? 2u : 1u);
    }
}

TEST(WebColorSheet, OneRowOneColumnDrawsOnlyTheFirstColour) {
    MeasuredCanvas canvas;
    // The cell is 500 by 950 units. The second colour would fall into column 1, outside the single
    // column, and is skipped.
    WebColorSheetInput input = unitInput(WebSheetTarget::Printer, {1, 1, 1});
    input.texts = {QStringLiteral("red"), QStringLiteral("blue")};
    input.codes = {bareCode("red"), bareCode("blue")};
    drawWebColorSheet(canvas, input);
    const auto drawn = swatches(canvas);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x2 - drawn[0].x1, 450);
    EXPECT_EQ(drawn[0].y2, 100 + 855);
    EXPECT_EQ(drawn[0].brush.color, clRed);
}

TEST(WebColorSheet, TheLastRowIsCutOnlyOnPaper) {
    // Row 24 of 25: y0 = 24 × 73 + 100 = 1852, bottom 1852 + 65 = 1917.
    for (WebSheetTarget target : {WebSheetTarget::Screen, WebSheetTarget::Printer}) {
        MeasuredCanvas canvas;
        WebColorSheetInput input = unitInput(target, {1, 25, 8});
        // Exactly 25 colours fill the first column, which makes the last swatch the one in row 24.
        input.texts = allNames().mid(0, 25);
        input.codes = allBareCodes().mid(0, 25);
        drawWebColorSheet(canvas, input);
        const auto drawn = swatches(canvas);
        ASSERT_EQ(drawn.size(), 25u);
        // Paper stops at the sheet's height of 1900. The screen keeps its extra 10 pixels and runs
        // past it.
        EXPECT_EQ(drawn.back().y2, target == WebSheetTarget::Screen ? 1917 + 10 : 1900);
    }
}

TEST(WebColorSheet, LongLabelsShrinkToTheCellAndSizeZeroDrawsNoText) {
    MeasuredCanvas canvas;
    canvas.charWidth = 8;
    // 25 columns: cells of 38 units; on a target 10000 wide that is 380 px.
    WebColorSheetInput input = unitInput(WebSheetTarget::Printer, {3, 7, 25});
    input.width = 10000;
    input.texts = {QStringLiteral("lightgoldenrodyellow - #FAFAD2"),
                   QStringLiteral("red - #FF0000")};
    input.codes = {bareCode("lightgoldenrodyellow"), bareCode("red")};
    drawWebColorSheet(canvas, input);
    const auto* label = canvas.findText(input.texts[0]);
    ASSERT_NE(label, nullptr);
    // 240 px at 9 points in a 380 px cell: fits, stays at 9 points.
    EXPECT_EQ(label->font.height, fontHeightForPoints(9, 96));

    MeasuredCanvas narrow;
    input.width = 1000;  // 38 px: Trunc(38 / 240 × 9) = 1 point
    drawWebColorSheet(narrow, input);
    label = narrow.findText(input.texts[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.height, fontHeightForPoints(1, 96));
    // Each label shrinks by its own width: 38 / 104 × 9 = 3.3 → 3 points, while its longer
    // neighbour drops to 1.
    EXPECT_EQ(narrow.findText(input.texts[1])->font.height, fontHeightForPoints(3, 96));  // 104 px

    MeasuredCanvas tiny;
    input.width = 500;  // 19 px: Trunc(19 / 240 × 9) = 0 points
    drawWebColorSheet(tiny, input);
    EXPECT_EQ(tiny.findText(input.texts[0]), nullptr);
    const auto drawn = swatches(tiny);
    ASSERT_EQ(drawn.size(), 2u);
    // The swatch moves up to the cell top, where a drawn label would have pushed it down to 110.
    EXPECT_EQ(drawn[0].y1, 100);  // no text, no text height on paper
}

TEST(WebColorSheet, ModeZeroDrawsSwatchesWithoutText) {
    MeasuredCanvas canvas;
    WebColorSheetInput input = unitInput(WebSheetTarget::Screen, {0, 7, 8});
    input.texts = {QStringLiteral("aqua"), QStringLiteral("cyan")};
    input.codes = {bareCode("aqua"), bareCode("cyan")};
    drawWebColorSheet(canvas, input);
    for (const auto& text : canvas.texts()) {
        if (text.text != input.header) {
            EXPECT_TRUE(text.text.isEmpty());
        }
    }
    const auto drawn = swatches(canvas);
    ASSERT_EQ(drawn.size(), 2u);
    // Aqua and cyan are two names for one colour, so both swatches must match.
    EXPECT_EQ(drawn[0].brush.color, drawn[1].brush.color);
    // The swatch keeps its distance from the cell top even though the label is empty.
    EXPECT_EQ(drawn[0].y1, 100 + 30);  // th is what the canvas reports for ""
}

TEST(WebColorSheet, SettingsAreReadAgainForEveryColour) {
    MeasuredCanvas canvas;
    WebColorSheetInput input = unitInput(WebSheetTarget::Printer, {1, 2, 8});
    input.texts = allNames().mid(0, 6);
    input.codes = allBareCodes().mid(0, 6);
    int done = 0;
    // The counter moves on after each colour, and the settings callback below reads it by
    // reference. That makes the grid change between the second and the third colour.
    input.afterColor = [&done] {
        ++done;
        return false;
    };
    // After two colours the user picks mode 0 and one column: the cell
    // sizes stay, the third colour (column 1) is no longer drawn.
    input.settings = [&done] {
        return done < 2 ? WebGridSettings{1, 2, 8} : WebGridSettings{0, 2, 1};
    };
    drawWebColorSheet(canvas, input);
    const auto drawn = swatches(canvas);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(canvas.findText(QStringLiteral("aliceblue")), nullptr);
    EXPECT_NE(canvas.findText(QStringLiteral("antiquewhite")), nullptr);
    EXPECT_EQ(drawn[1].x1, 0);
    // The second colour is in row 1, and 1900 / 3 = 633 is the cell height from the grid at the
    // start.
    EXPECT_EQ(drawn[1].y1, 633 + 100 + 10);  // cell height of two rows
}

TEST(WebColorSheet, CountsOutsideTheSpinRangeStayInside) {
    MeasuredCanvas canvas;
    // Cell sizes divide by the count plus one, so -1 rows taken as given would divide by zero.
    WebColorSheetInput input = unitInput(WebSheetTarget::Printer, {1, -1, 0});
    input.texts = allNames().mid(0, 3);
    input.codes = allBareCodes().mid(0, 3);
    drawWebColorSheet(canvas, input);
    // Read as one row and one column: only the first colour.
    const auto drawn = swatches(canvas);
    ASSERT_EQ(drawn.size(), 1u);
    // One column makes a cell 500 wide, and nine tenths of it are 450.
    EXPECT_EQ(drawn[0].x2, 450);
}

TEST(WebColorSheet, RedIsRedAndBlueIsBlueInPixels) {
    for (WebSheetTarget target : {WebSheetTarget::Screen, WebSheetTarget::Printer}) {
        // Paints real pixels, since a swap of the red and blue bytes between TColor and QColor
        // would not show in recorded calls.
        ImageCanvas image(QSize(950, 623));
        WebColorSheetInput input = unitInput(target, {3, 7, 8});
        input.width = 950;
        input.height = 623;
        input.texts = {QStringLiteral("red - #FF0000"), QStringLiteral("blue - #0000FF"),
                       QStringLiteral("aqua - #00FFFF"), QStringLiteral("cyan - #00FFFF")};
        input.codes = {bareCode("red"), bareCode("blue"), bareCode("aqua"), bareCode("cyan")};
        drawWebColorSheet(image.canvas(), input);
        const QImage result = image.finish();
        // Column 0 (x 0 ... 94 px); rows 0 ... 3 start at y0 = 100 + 237 r
        // units. Sample low in each swatch, clear of the text above it.
        auto sample = [&result](int row) {
            // Unit 200 of the 237 in a cell lies above the swatch's end at 213 on paper and 223 on
            // the screen scale of one unit per pixel. For row 0 this is 300 × 623 / 1900 = 98.
            const int y = static_cast<int>((100 + 237 * row + 200) * 623 / 1900.0);
            return QColor(result.pixel(40, y));
        };
        EXPECT_EQ(sample(0), QColor(255, 0, 0));
        EXPECT_EQ(sample(1), QColor(0, 0, 255));
        EXPECT_EQ(sample(2), QColor(0, 255, 255));
        // Pixel 100 lies between the first swatch's end at 94 and the second column's start at
        // 105. That column is empty here anyway, as four colours do not fill seven rows.
        EXPECT_EQ(sample(3), QColor(0, 255, 255));
        // Right of the swatch (nine tenths of the cell) the sheet stays white.
        EXPECT_EQ(QColor(result.pixel(100, static_cast<int>(300 * 623 / 1900.0))),
                  QColor(255, 255, 255));
    }
}

}  // namespace
}  // namespace vex
