#include <gtest/gtest.h>

#include <utility>

#include "sheets/drawing_state.h"
#include "sheets/header_line.h"
#include "sheets/landscape_scope.h"
#include "sheets/page_box.h"
#include "sheets/sheet_scale.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

struct ScaleCase {
    int width, height;
    int u, v;
    int x, y;
};

TEST(SheetScale, ConvertsInExtendedPrecisionAndTruncates) {
    const ScaleCase cases[] = {
        {950, 623, 100, 200, 95, 65},      // first swatch's corner
        {950, 623, 900, 1800, 855, 590},   // identifier column, pattern identifiers
        {950, 623, 190, 48, 180, 15},      // swatch's far edge; the screen font height
        {8, 1900, 500, 0, 3, 0},           // 8/1000 is not exact: 500 maps to 3, not 4
        {1, 1900, 1000, 1900, 0, 1900},    // 1/1000 × 1000 falls just below 1
        {6814, 4760, 1000, 40, 6814, 100}, // the colour sample print's font on a landscape A4
    };
    for (const ScaleCase& c : cases) {
        const SheetScale scale(c.width, c.height);
        EXPECT_EQ(scale.x(c.u), c.x) << c.width << " u=" << c.u;
        EXPECT_EQ(scale.y(c.v), c.y) << c.height << " v=" << c.v;
    }
}

TEST(SheetScale, LimitsPinToTheEdges) {
    const SheetScale both(950, 623);
    EXPECT_EQ(both.x(-50), 0);
    EXPECT_EQ(both.y(-1), 0);
    EXPECT_EQ(both.x(1200), 950);
    EXPECT_EQ(both.y(1990), 623);  // a 17th row's identifiers land on the bottom edge

    const SheetScale lowerOnly(950, 623, SheetScale::Limits::LowerOnly);
    EXPECT_EQ(lowerOnly.x(-50), 0);
    EXPECT_EQ(lowerOnly.x(1200), 1140);
    EXPECT_EQ(lowerOnly.y(1990), 652);
}

struct BoxCase {
    int panelW, panelH, pageW, pageH;
    QRect expected;
};

TEST(PageBox, FitsThePageShapeIntoThePanel) {
    const BoxCase cases[] = {
        // Landscape A4 of 6814 × 4760 pixels, fitted to the width.
        {700, 600, 6814, 4760, QRect(10, 10, 680, 476)},
        {701, 600, 6814, 4760, QRect(10, 10, 681, 477)},
        // A wide panel fits to the height: 580 × 6814 / 4760 = 830.29 → 831.
        {1200, 600, 6814, 4760, QRect(10, 10, 831, 580)},
        // Equal ratios fit to the height for a landscape page ...
        {200, 100, 2000, 1000, QRect(10, 10, 161, 80)},
        // ... and to the width for a portrait one.
        {100, 200, 1000, 2000, QRect(10, 10, 80, 161)},
        // A fraction above 0.6 gives n + 2: 580 × 4960 / 7016 = 410.03 → 411;
        // 80 × 7016 / 4960 = 113.16 → 114.
        {1200, 600, 4960, 7016, QRect(10, 10, 411, 580)},
        {100, 600, 4960, 7016, QRect(10, 10, 80, 114)},
        // A panel smaller than its margins still gets a box of at least 1.
        {15, 15, 6814, 4760, QRect(10, 10, 1, 2)},
    };
    for (const BoxCase& c : cases) {
        EXPECT_EQ(fitPageBox(QSize(c.panelW, c.panelH), c.pageW, c.pageH), c.expected)
            << c.panelW << "x" << c.panelH << " page " << c.pageW << "x" << c.pageH;
    }
}

TEST(PageBox, PageWithoutExtentDoesNotDivideByZero) {
    EXPECT_EQ(fitPageBox(QSize(700, 600), 0, 4760), QRect(10, 10, 680, 580));
    EXPECT_EQ(fitPageBox(QSize(700, 600), 6814, -3), QRect(10, 10, 680, 580));
}

TEST(HeaderLine, ComposesTitleDateTimeScreenAndPrinter) {
    HeaderFacts facts;
    facts.title = QStringLiteral("色見本　");
    facts.dateText = QStringLiteral("2015/03/01");
    facts.timeText = QStringLiteral("9:05:07");
    facts.screenDpi = 96;
    facts.printerName = QStringLiteral("Office Printer");
    facts.printer = {600, 600};
    const QString text = headerText(facts);
    EXPECT_EQ(text, QStringLiteral("色見本\u30002015/03/01 9:05:07\u3000\uFF3BScreen:96 dpi\uFF3D"
                                   "\u3000\uFF3BPrinter:Office Printer\u3000600x600 dpi]"));
    // Full-width brackets only around the screen part; ASCII "]" at the end.
    EXPECT_EQ(text.count(QChar(0xFF3B)), 2);
    EXPECT_EQ(text.count(QChar(0xFF3D)), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral(" dpi]")));
}

TEST(HeaderLine, ResolutionFallsBackWhenTheDeviceContextFails) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    printer.dpiX = 300;
    printer.dpiY = 600;
    EXPECT_EQ(printerResolution(printer, 0).x, 300);
    EXPECT_EQ(printerResolution(printer, 0).y, 600);
    printer.failDeviceCaps = true;
    EXPECT_EQ(printerResolution(printer, 0).x, 0);
    EXPECT_EQ(printerResolution(printer, 1).y, 1);
}

TEST(HeaderLine, DrawsAtTheOriginAndFailsWithoutAPrinterName) {
    test::FakePrinter printer;
    test::RecordingCanvas canvas;
    test::FakeScreen screen;
    screen.pixelsPerInch = 120;
    // No printer chosen yet: the printer's name cannot be read.
    EXPECT_THROW(drawHeaderLine(canvas, QStringLiteral("Web色見本　"), printer, screen, {1, 1}), PrinterError);
    EXPECT_TRUE(canvas.calls.empty());

    printer.SetPrinterIndex(-1);
    drawHeaderLine(canvas, QStringLiteral("Web色見本　"), printer, screen, {1, 1});
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].x1, 0);
    EXPECT_EQ(canvas.calls[0].y1, 0);
    EXPECT_TRUE(canvas.calls[0].text.startsWith(QStringLiteral("Web色見本　")));
    EXPECT_TRUE(canvas.calls[0].text.contains(QStringLiteral("［Screen:120 dpi］")));
    EXPECT_TRUE(canvas.calls[0].text.endsWith(QStringLiteral("［Printer:Office Printer　1x1 dpi]")));
}

// The header gives the screen's resolution as the information page does:
// at a scale of 200 % the effective 192 dpi, not the logical 96.
TEST(HeaderLine, TheScreensResolutionIsTheInformationPagesFigure) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    for (const auto& [ratio, shown] : {std::pair{1.0, 96}, std::pair{1.5, 144}, std::pair{2.0, 192}}) {
        test::RecordingCanvas canvas;
        test::FakeScreen screen;
        screen.ratio = ratio;
        ASSERT_EQ(effectivePixelsPerInch(screen), shown);
        drawHeaderLine(canvas, QStringLiteral("色見本　"), printer, screen, {600, 600});
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_TRUE(canvas.calls[0].text.contains(QStringLiteral("［Screen:%1 dpi］").arg(shown)))
            << canvas.calls[0].text.toStdString();
    }
}

// A network printer's name is whatever it announces: the header shows its
// control characters written out, never acting on a text device.
TEST(HeaderLine, APrintersNameIsDrawnAsData) {
    test::FakePrinter printer;
    printer.printers = {QStringLiteral("Evil\x1b[31mRED\x07\nline")};
    printer.SetPrinterIndex(0);
    test::RecordingCanvas canvas;
    test::FakeScreen screen;
    drawHeaderLine(canvas, QStringLiteral("Web色見本　"), printer, screen, {1, 1});
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_TRUE(canvas.calls[0].text.contains(QStringLiteral("［Printer:Evil\\e[31mRED\\x07\\nline　1x1 dpi]")))
        << canvas.calls[0].text.toStdString();
}

TEST(DrawingState, ScreenClearsWhiteThenSetsTheSheetState) {
    test::RecordingCanvas canvas;
    canvas.font.style.bold = true;
    clearScreenBox(canvas, 950, 623);
    setDrawingState(canvas, 15);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& clear = canvas.calls[0];
    EXPECT_EQ(clear.kind, test::RecordingCanvas::Kind::Rectangle);
    EXPECT_EQ(QRect(QPoint(clear.x1, clear.y1), QPoint(clear.x2, clear.y2)), QRect(QPoint(0, 0), QPoint(950, 623)));
    EXPECT_EQ(clear.brush.style, BrushStyle::Solid);
    EXPECT_EQ(clear.brush.color, clWhite);
    EXPECT_EQ(clear.pen.color, clWhite);
    EXPECT_EQ(canvas.font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(canvas.font.height, 15);
    EXPECT_EQ(canvas.font.style, FontStyle{});
    EXPECT_EQ(canvas.pen.style, PenStyle::Clear);
    EXPECT_EQ(canvas.pen.color, clBlack);
    EXPECT_EQ(canvas.brush.style, BrushStyle::Clear);
}

TEST(LandscapeScope, ForcesLandscapeAndRestoresOnEveryExit) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    try {
        LandscapeScope scope(printer);
        EXPECT_EQ(printer.orientation(), Orientation::Landscape);
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);

    // Already landscape: nothing to change, nothing to restore.
    printer.setOrientation(Orientation::Landscape);
    printer.orientationChanges.clear();
    { LandscapeScope scope(printer); }
    EXPECT_TRUE(printer.orientationChanges.empty());
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
}

}  // namespace
}  // namespace vex
