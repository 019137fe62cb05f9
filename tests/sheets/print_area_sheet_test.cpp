/*
 * Checks the drawing that shows a sheet of paper with its printable area and margins, from the
 * arithmetic up to the pixels. The paper's measures are first made drawable by repairPaperLayout,
 * then printAreaBoxSize gives the size of the screen box and PageToBox carries printer pixels into
 * it. The screen drawing takes two canvases, the box to draw in and the printer's to measure text
 * on, while the paper drawing uses one for both. Many expected numbers follow from a4Facts, so a
 * change there has to be carried through the tests that use it.
 */
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/painter_canvas.h"
#include "sheets/print_area_geometry.h"
#include "sheets/print_area_sheet.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

using test::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// The printer's canvas as the sheet measures it: a fixed height of "a"
// and a fixed width per character, in printer pixels.
class PrinterMeasure : public RecordingCanvas {
public:
    // Returned for any text and any font, so that line steps can be worked out by hand: Trunc(100
    // × 1.5) = 150 printer pixels.
    int height = 100;
    int TextHeight(const QString&) override { return height; }
};

// A4 at 600 dpi with offsets of 100 and a printable area of 4760 × 6816.
PrintAreaFacts a4Facts() {
    PrintAreaFacts facts;
    // Offsets, then the whole sheet, then the printable area, each across before down. The far
    // margins are what remains: 4960 - 100 - 4760 = 100 on the right and 7016 - 100 - 6816 = 100
    // at the bottom.
    facts.paper = PaperLayout{100, 100, 4960, 7016, 4760, 6816};
    facts.dpiX = 600;
    facts.dpiY = 600;
    facts.printerName = QStringLiteral("Office");
    return facts;
}

// Turns the sheet on its side by swapping the two values of each pair. It works on its own copy,
// so the caller's facts stay as they were. The resolutions are not swapped, which makes no
// difference while both are 600.
PrintAreaFacts landscape(PrintAreaFacts facts) {
    PaperLayout& p = facts.paper;
    std::swap(p.offsetX, p.offsetY);
    std::swap(p.physicalWidth, p.physicalHeight);
    std::swap(p.pageWidth, p.pageHeight);
    return facts;
}

// Keeps the drawing order, so an index into the result means the first, second and so on of that
// kind, whatever was drawn in between. The calls are copies and do not follow later drawing.
std::vector<RecordingCanvas::Call> callsOf(const RecordingCanvas& canvas, Kind kind) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : canvas.calls) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

struct RepairCase {
    const char* what;
    PaperLayout in;
    PaperLayout out;
};

TEST(PrintAreaGeometry, RepairsWhatCannotBeDrawn) {
    // One bad value discards the good ones beside it: both offsets become 0 and both sheet sides
    // become the printable side less 1, here 4760 - 1 = 4759 and 6816 - 1 = 6815. The printable
    // size itself must come back as it went in, even when it is 0.
    const RepairCase cases[] = {
        {"usable", {100, 100, 4960, 7016, 4760, 6816}, {100, 100, 4960, 7016, 4760, 6816}},
        {"no width", {100, 100, 0, 7016, 4760, 6816}, {0, 0, 4759, 6815, 4760, 6816}},
        {"negative height", {100, 100, 4960, -5, 4760, 6816}, {0, 0, 4759, 6815, 4760, 6816}},
        {"negative offset", {-1, 100, 4960, 7016, 4760, 6816}, {0, 0, 4759, 6815, 4760, 6816}},
        {"negative offset, zero sheet", {0, -4, 0, 0, 4760, 6816}, {0, 0, 4759, 6815, 4760, 6816}},
        // A printable size below 2 gives a sheet of 1 × 1.
        {"printable width 1", {0, 0, 0, 0, 1, 6816}, {0, 0, 1, 1, 1, 6816}},
        {"printable height 0", {0, 0, 0, 0, 4760, 0}, {0, 0, 1, 1, 4760, 0}},
        // A zero offset is not repaired.
        {"zero offsets", {0, 0, 4960, 7016, 4960, 7016}, {0, 0, 4960, 7016, 4960, 7016}},
    };
    for (const RepairCase& c : cases) {
        PaperLayout layout = c.in;
        repairPaperLayout(layout);
        EXPECT_EQ(layout.offsetX, c.out.offsetX) << c.what;
        EXPECT_EQ(layout.offsetY, c.out.offsetY) << c.what;
        EXPECT_EQ(layout.physicalWidth, c.out.physicalWidth) << c.what;
        EXPECT_EQ(layout.physicalHeight, c.out.physicalHeight) << c.what;
        EXPECT_EQ(layout.pageWidth, c.out.pageWidth) << c.what;
        EXPECT_EQ(layout.pageHeight, c.out.pageHeight) << c.what;
    }
}

struct BoxCase {
    QSize page;
    int physicalWidth, physicalHeight;
    QSize expected;
};

TEST(PrintAreaGeometry, BoxKeepsThePapersProportions) {
    // The side that limits the box is the page's less 20; the other follows from the paper's
    // ratio, plus 0.9, rounded. A4 portrait has 623 - 20 = 603 and 603 × 4960 / 7016 + 0.9 =
    // 427.19, so 427. Landscape has 603 × 7016 / 4960 + 0.9 = 853.85, so 854.
    const BoxCase cases[] = {
        {{950, 623}, 4960, 7016, {427, 603}},   // A4 portrait: fitted to the height
        {{950, 623}, 7016, 4960, {854, 603}},   // A4 landscape
        {{950, 623}, 4958, 7017, {427, 603}},   // Qt's A4 of whole points
        {{400, 900}, 4960, 7016, {380, 538}},   // a tall page fits the width: 537.52 + 0.9 → 538
        {{900, 300}, 16000, 4000, {880, 221}},  // a very wide paper fits the width
        // Ties: portrait fits the width, landscape and square the height.
        {{500, 1000}, 1000, 2000, {480, 961}},
        {{1000, 500}, 2000, 1000, {961, 480}},
        {{600, 600}, 100, 100, {581, 580}},
        // A page smaller than its margins still gives a box of at least 1.
        {{5, 5}, 100, 100, {2, 1}},
        {{0, 0}, 100, 100, {2, 1}},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(printAreaBoxSize(c.page, c.physicalWidth, c.physicalHeight), c.expected)
            << c.page.width() << "x" << c.page.height() << " paper " << c.physicalWidth << "x" << c.physicalHeight;
    }
}

TEST(PrintAreaGeometry, PageToBoxTruncatesAndLimits) {
    // 100 × 427 / 4960 = 8.61 is cut to 8, and 6916 × 603 / 7016 = 594.4 to 594. A position of
    // -100 is raised to 0, and 9000, which would land at 774, stops at the box's width of 427.
    const PageToBox map(QSize(427, 603), 4960, 7016);
    EXPECT_EQ(map.x(100), 8);
    EXPECT_EQ(map.x(4860), 418);
    EXPECT_EQ(map.y(6916), 594);
    EXPECT_EQ(map.x(-100), 0);
    EXPECT_EQ(map.x(9000), 427);
    EXPECT_EQ(map.y(8000), 603);
}

TEST(PrintAreaText, MarginLines) {
    // Millimetres are pixels / dpi × 25.39999 with two decimals: 100 / 600 × 25.39999 = 4.233,
    // shown as 4.23. The last argument is the decimal separator, so the comma in the next case
    // comes from the caller.
    EXPECT_EQ(marginLineText(QStringLiteral("上余白= "), 100, 600, QStringLiteral(".")),
              QStringLiteral("上余白= 100 pixels ,  4.23 mm"));
    EXPECT_EQ(marginLineText(QStringLiteral("用紙幅= "), 4960, 600, QStringLiteral(",")),
              QStringLiteral("用紙幅= 4960 pixels ,  209,97 mm"));
    // The factor is 25.39999, not 25.4: 1000 inches are 25399.99 mm.
    EXPECT_EQ(marginLineText(QStringLiteral("x= "), 600000, 600, QStringLiteral(".")),
              QStringLiteral("x= 600000 pixels ,  25399.99 mm"));
    EXPECT_EQ(marginLineText(QStringLiteral("下余白= "), -5, 600, QStringLiteral(".")),
              QStringLiteral("下余白= -5 pixels ,  -0.21 mm"));
    EXPECT_THROW(marginLineText(QStringLiteral("x= "), 1, 0, QStringLiteral(".")), Error);
}

TEST(PrintAreaText, EachAxisUsesItsOwnResolution) {
    PrintAreaFacts facts = a4Facts();
    facts.dpiX = 1200;
    const QStringList lines = marginLineTexts(facts);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("上余白= 100 pixels ,  4.23 mm"));
    EXPECT_EQ(lines[1], QStringLiteral("下余白= 100 pixels ,  4.23 mm"));
    EXPECT_EQ(lines[2], QStringLiteral("用紙高さ= 7016 pixels ,  297.01 mm"));
    EXPECT_EQ(lines[3], QStringLiteral("印刷範囲高さ= 6816 pixels ,  288.54 mm"));
    EXPECT_EQ(lines[4], QStringLiteral("左余白= 100 pixels ,  2.12 mm"));
    EXPECT_EQ(lines[5], QStringLiteral("右余白= 100 pixels ,  2.12 mm"));
    EXPECT_EQ(lines[6], QStringLiteral("用紙幅= 4960 pixels ,  104.99 mm"));
    EXPECT_EQ(lines[7], QStringLiteral("印刷範囲幅= 4760 pixels ,  100.75 mm"));
    EXPECT_EQ(printerLineText(QStringLiteral("Office"), 1200, 600), QStringLiteral("[Printer:Office 1200x600 dpi]"));
}

TEST(PrintAreaText, TwelvePointsAtThePrintersResolution) {
    // 12 points are 12 / 72 of an inch, so the height is dpi / 6 with a minus sign: 600 / 6 gives
    // -100.
    EXPECT_EQ(printerFontHeight(600), -100);
    EXPECT_EQ(printerFontHeight(300), -50);
    EXPECT_EQ(printerFontHeight(3), -1);   // 0.5 rounds away from zero
    EXPECT_EQ(printerFontHeight(96), -16);
    EXPECT_EQ(printerFontHeight(0), 0);
}

TEST(PrintAreaScreen, A4PortraitInItsBox) {
    RecordingCanvas box;
    PrinterMeasure printer;
    drawPrintAreaOnScreen(box, QSize(427, 603), printer, a4Facts());

    const auto rectangles = callsOf(box, Kind::Rectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    // The white box, then the printable area as an outline.
    EXPECT_EQ(rectangles[0].brush.style, BrushStyle::Solid);
    EXPECT_EQ(rectangles[0].brush.color, clWhite);
    EXPECT_EQ(rectangles[0].pen.color, clWhite);
    // The outer parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::array{rectangles[0].x1, rectangles[0].y1, rectangles[0].x2, rectangles[0].y2}),
              (std::array{0, 0, 427, 603}));
    // The area runs from its offset to offset plus size: 100 and 4860 across map to 8 and 418, 100
    // and 6916 down map to 8 and 594.
    EXPECT_EQ((std::array{rectangles[1].x1, rectangles[1].y1, rectangles[1].x2, rectangles[1].y2}),
              (std::array{8, 8, 418, 594}));
    EXPECT_EQ(rectangles[1].brush.style, BrushStyle::Clear);
    EXPECT_EQ(rectangles[1].pen.style, PenStyle::Solid);
    EXPECT_EQ(rectangles[1].pen.color, clBlack);

    const auto lines = callsOf(box, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((std::array{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}), (std::array{8, 8, 418, 594}));
    EXPECT_EQ((std::array{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}), (std::array{8, 594, 418, 8}));

    const auto ellipses = callsOf(box, Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // The bottom is the top plus the mapped width, 126 + (389 - 37) = 478, which keeps the circle
    // round. Mapping the page's own bottom, 5548, would give 476, because the two axes scale
    // slightly differently.
    EXPECT_EQ((std::array{ellipses[0].x1, ellipses[0].y1, ellipses[0].x2, ellipses[0].y2}),
              (std::array{37, 126, 389, 478}));
    EXPECT_EQ(ellipses[0].brush.style, BrushStyle::Clear);

    const auto texts = box.texts();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, QStringLiteral("[Printer:Office 600x600 dpi]"));
    EXPECT_EQ(texts[0].x1, 10);
    EXPECT_EQ(texts[0].y1, 10);
    // The box font is the printer's 12 points mapped into the box.
    EXPECT_EQ(texts[0].font.height, 8);  // Trunc(427 / 4960 × 100)
    EXPECT_EQ(texts[0].font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(texts[0].brush.style, BrushStyle::Clear);
    // The printer's canvas gets the font at its full size, since the text widths used for centring
    // are in printer pixels.
    EXPECT_EQ(printer.font.height, -100);

    // Group 1 from (37, 242) down by PageToBoxY(150) = 12.
    EXPECT_EQ(texts[1].text, QStringLiteral("上余白= 100 pixels ,  4.23 mm"));
    // Page x is 340 + 100 = 440, mapped to 37, where 340 is 4760 / 14; page y is 8 × 340 + 100 =
    // 2820, mapped to 242. The step is cut to 12 once and then added, so the fourth line is at 242
    // + 36 = 278, while mapping its page position 3270 would give 281.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(texts[i].x1, 37) << i;
        EXPECT_EQ(texts[i].y1, 242 + (i - 1) * 12) << i;
    }
    // Group 2 from y = 67, each centred by its width in printer pixels.
    for (int i = 5; i <= 8; ++i) {
        const int width = printer.charWidth * static_cast<int>(texts[i].text.size());
        // The text is centred in printer pixels, moved by the left offset of 100, and only then
        // mapped, so it is truncated once at the end.
        EXPECT_EQ(texts[i].x1, PageToBox(QSize(427, 603), 4960, 7016).x((4760 - width) / 2 + 100)) << i;
        // 67 is page y 2 × 340 + 100 = 780, as 780 × 603 / 7016 = 67.04.
        EXPECT_EQ(texts[i].y1, 67 + (i - 5) * 12) << i;
    }
    EXPECT_EQ(texts[5].text, QStringLiteral("左余白= 100 pixels ,  4.23 mm"));
}

TEST(PrintAreaScreen, SwitchOffShowsOnlyTheArea) {
    RecordingCanvas box;
    PrinterMeasure printer;
    PrintAreaFacts facts = a4Facts();
    facts.printerInfo = false;
    facts.dpiX = 0;  // not needed without the texts
    drawPrintAreaOnScreen(box, QSize(427, 603), printer, facts);
    EXPECT_TRUE(box.texts().empty());
    // The same counts as with the texts on: the switch removes text and no shape.
    EXPECT_EQ(callsOf(box, Kind::Rectangle).size(), 2u);
    EXPECT_EQ(callsOf(box, Kind::Line).size(), 2u);
    EXPECT_EQ(callsOf(box, Kind::Ellipse).size(), 1u);
}

TEST(PrintAreaScreen, RepairedZeroSheetRunsAlongTheBoxEdges) {
    PrintAreaFacts facts = a4Facts();
    // The repair turns this into offsets of 0 and a sheet of 4759 × 6815, one pixel smaller each
    // way than the printable area. In a box of 422 × 603 the area's right side maps to 4760 × 422
    // / 4759 = 422.09, cut to 422, so the outline ends on the box's own edge.
    facts.paper.physicalWidth = 0;
    repairPaperLayout(facts.paper);
    const QSize size = printAreaBoxSize(QSize(950, 623), facts.paper.physicalWidth, facts.paper.physicalHeight);
    RecordingCanvas box;
    PrinterMeasure printer;
    drawPrintAreaOnScreen(box, size, printer, facts);
    const auto area = callsOf(box, Kind::Rectangle).at(1);
    EXPECT_EQ((std::array{area.x1, area.y1, area.x2, area.y2}), (std::array{0, 0, size.width(), size.height()}));
}

TEST(PrintAreaScreen, WideLandscapeCentresTheSecondGroup) {
    PrintAreaFacts facts = a4Facts();
    // A sheet without margins, in the same 5 to 1 ratio as the box. Both axes scale by 880 / 20000
    // = 0.044, so the sheet's middle at 10000 falls on 440.
    facts.paper = PaperLayout{0, 0, 20000, 4000, 20000, 4000};
    const QSize size(880, 176);
    RecordingCanvas box;
    PrinterMeasure printer;
    drawPrintAreaOnScreen(box, size, printer, facts);
    const auto texts = box.texts();
    ASSERT_EQ(texts.size(), 9u);
    for (int i = 5; i <= 8; ++i) {
        const int width = printer.charWidth * static_cast<int>(texts[i].text.size());
        const int boxWidth = PageToBox(size, 20000, 4000).x(width);
        // Centred across the box, within the truncation of the mapping.
        EXPECT_NEAR(texts[i].x1 + boxWidth / 2.0, 440, 1.5) << i;
    }
}

TEST(PrintAreaScreen, ResolutionBelowOneIsAnErrorBeforeDrawing) {
    RecordingCanvas box;
    PrinterMeasure printer;
    PrintAreaFacts facts = a4Facts();
    facts.dpiY = 0;
    EXPECT_THROW(drawPrintAreaOnScreen(box, QSize(427, 603), printer, facts), Error);
    // Not even the white fill may have been drawn, so the resolution has to be checked before the
    // first drawing call. With the texts switched off a resolution of 0 is accepted.
    EXPECT_TRUE(box.calls.empty());
    EXPECT_THROW(checkPrintAreaFacts(facts), Error);
}

TEST(PrintAreaPaper, DrawsFromThePrintableAreasCorner) {
    PrinterMeasure page;
    drawPrintAreaOnPaper(page, a4Facts());
    EXPECT_EQ(page.font.height, -100);
    const auto area = callsOf(page, Kind::Rectangle).at(0);
    // The origin on paper is the printable area's own corner, so the offsets of 100 do not enter
    // and the outline runs from 0 to the full printable size.
    EXPECT_EQ((std::array{area.x1, area.y1, area.x2, area.y2}), (std::array{0, 0, 4760, 6816}));
    const auto lines = callsOf(page, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ((std::array{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}), (std::array{0, 6816, 4760, 0}));
    const auto circle = callsOf(page, Kind::Ellipse).at(0);
    // 4760 / 14 = 340 stays free on the left and right, leaving a diameter of 4760 - 2 × 340 =
    // 4080. Down the page (6816 - 4080) / 2 = 1368 centres it.
    EXPECT_EQ((std::array{circle.x1, circle.y1, circle.x2, circle.y2}), (std::array{340, 1368, 4420, 5448}));

    const auto texts = page.texts();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].x1, 20);
    EXPECT_EQ(texts[0].y1, 10);
    EXPECT_EQ(texts[0].font.name, QStringLiteral("ＭＳ ゴシック"));
    // Group 1 at x = l from 8l, group 2 centred from 2l, stepping by
    // Trunc(100 × 1.5).
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(texts[i].x1, 340) << i;
        EXPECT_EQ(texts[i].y1, 8 * 340 + (i - 1) * 150) << i;
    }
    for (int i = 5; i <= 8; ++i) {
        EXPECT_EQ(texts[i].x1, (4760 - page.charWidth * static_cast<int>(texts[i].text.size())) / 2) << i;
        EXPECT_EQ(texts[i].y1, 2 * 340 + (i - 5) * 150) << i;
    }
}

TEST(PrintAreaPaper, LandscapeCircle) {
    RecordingCanvas page;
    PrintAreaFacts facts = landscape(a4Facts());
    facts.printerInfo = false;
    drawPrintAreaOnPaper(page, facts);
    const auto circle = callsOf(page, Kind::Ellipse).at(0);
    // Here the free strip is a twentieth of the short side instead of a fourteenth: 4760 / 20 =
    // 238 above and below, a diameter of 4284, and (6816 - 4284) / 2 = 1266 on the left.
    EXPECT_EQ((std::array{circle.x1, circle.y1, circle.x2, circle.y2}), (std::array{1266, 238, 5550, 4522}));
    EXPECT_TRUE(page.texts().empty());
}

// On pixels: the printable area's outline lies where the mapping puts it
// and nothing is drawn outside it.
TEST(PrintAreaScreen, PixelsOfTheOutline) {
    PrintAreaFacts facts = a4Facts();
    facts.printerInfo = false;
    const QSize size(427, 603);
    ImageCanvas image(size);
    // The texts are off, so a single pixel is enough for the canvas that would measure them.
    ImageCanvas measure(QSize(1, 1));
    drawPrintAreaOnScreen(image.canvas(), size, measure.canvas(), facts);
    const QImage result = image.finish();
    auto black = [&](int x, int y) { return result.pixel(x, y) == qRgb(0, 0, 0); };
    auto white = [&](int x, int y) { return result.pixel(x, y) == qRgb(255, 255, 255); };
    // The outline covers x 8 ... 417 and y 8 ... 593.
    EXPECT_TRUE(black(8, 300));
    // The rectangle was given 418 as its right side, but that column is not covered, so its line
    // lies at 417. The same holds for 594 and row 593.
    EXPECT_TRUE(black(417, 300));
    EXPECT_TRUE(black(200, 8));
    EXPECT_TRUE(black(200, 593));
    EXPECT_TRUE(white(7, 300));
    EXPECT_TRUE(white(418, 300));
    EXPECT_TRUE(white(200, 7));
    EXPECT_TRUE(white(200, 594));
    // The diagonals cross at the centre; the margins stay white.
    EXPECT_TRUE(black(213, 301) || black(212, 301) || black(213, 300));
    // Rows 3 and 600 lie above the outline's top line at 8 and below its bottom line at 593, so a
    // diagonal or circle running past the area would show here.
    for (int x = 0; x < size.width(); ++x) {
        ASSERT_TRUE(white(x, 3)) << x;
        ASSERT_TRUE(white(x, 600)) << x;
    }
}

}  // namespace
}  // namespace vex
