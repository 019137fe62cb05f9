#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <string>

#include "app/pages/print_area.h"
#include "platform/app_context.h"
#include "printing/system_printer.h"
#include "sheets/print_area_sheet.h"
#include "support/fake_platform.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// The print-area sheet printed through the real printer object on the test
// queues with margins, and the page that comes out of the print system
// measured and rasterised: it must arrive on the paper chosen, whatever the
// queue's default paper, and the printed rectangle must lie on that
// paper's printable area.
//
// Both queues' driver leaves 36 pt left, 18 pt top, 24 pt right and 14.4 pt
// bottom of every sheet (portrait) unprintable (scripts/print-queue-up);
// VexPDFMargins has A4 as its default paper, VexPDFLetter Letter.
constexpr double kLeftPt = 36, kTopPt = 18, kRightPt = 24, kBottomPt = 14.4;

struct PaperCase {
    const char* queue;
    const char* paper;  // the driver's name, as chosen in the setup dialog
    QPageSize::PageSizeId size;
    Orientation orientation;
};

// "VexPDFMargins_A4_Portrait": the row's name, and what the test's parameter reads as.
std::string caseName(const PaperCase& c) {
    return std::string(c.queue) + "_" + c.paper + "_" +
           (c.orientation == Orientation::Portrait ? "Portrait" : "Landscape");
}

void PrintTo(const PaperCase& c, std::ostream* out) { *out << caseName(c); }

int toPixels(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The outermost dark pixels along the middle row and column: the printed
// rectangle's outline, since nothing is printed outside it.
struct Extent {
    int left = -1, top = -1, right = -1, bottom = -1;
};

Extent inkExtent(const QImage& image) {
    Extent e;
    const int row = image.height() / 2 + 7;  // off the diagonals' crossing
    const int column = image.width() / 2 + 7;
    for (int x = 0; x < image.width(); ++x) {
        if (dark(image, x, row)) {
            if (e.left < 0) e.left = x;
            e.right = x;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (dark(image, column, y)) {
            if (e.top < 0) e.top = y;
            e.bottom = y;
        }
    }
    return e;
}

class PrintAreaQueueTest : public ::testing::TestWithParam<PaperCase> {
protected:
    void SetUp() override {
        const QString queue = QString::fromLatin1(GetParam().queue);
        if (!printer.Printers().contains(queue))
            return test::printSystemMissing("no print system with queue " + queue.toStdString() +
                                            " (run scripts/print-queue-up)");
        if (!test::canRasterisePdf())
            return test::printSystemMissing("pdftoppm (poppler-utils) is not installed");
        printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(queue)));
        printer.setPaperName(QString::fromLatin1(GetParam().paper));
        printer.setOrientation(GetParam().orientation);
    }

    SystemPrinter printer;
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
};

TEST_P(PrintAreaQueueTest, PrintedRectangleLiesOnThePrintableArea) {
    const int dpi = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
    ASSERT_GT(dpi, 0);
    EXPECT_EQ(printer.GetDeviceCaps(DeviceCap::LogPixelsY), dpi);
    // The queue's margins in device pixels, turned for landscape: the
    // content's top lies along the paper's left edge.
    const bool landscape = GetParam().orientation == Orientation::Landscape;
    const int left = toPixels(landscape ? kBottomPt : kLeftPt, dpi);
    const int top = toPixels(landscape ? kLeftPt : kTopPt, dpi);
    const int right = toPixels(landscape ? kTopPt : kRightPt, dpi);
    const int bottom = toPixels(landscape ? kRightPt : kBottomPt, dpi);
    const int width = printer.GetDeviceCaps(DeviceCap::PhysicalWidth);
    const int height = printer.GetDeviceCaps(DeviceCap::PhysicalHeight);
    EXPECT_EQ(printer.GetDeviceCaps(DeviceCap::PhysicalOffsetX), left);
    EXPECT_EQ(printer.GetDeviceCaps(DeviceCap::PhysicalOffsetY), top);
    EXPECT_EQ(printer.PageWidth(), width - left - right);
    EXPECT_EQ(printer.PageHeight(), height - top - bottom);

    AppContext context(Platform{printer, screen, dialogs, shell});
    // The margin lines the sheet prints carry the queue's margins.
    const PaperLayout paper = readPrintAreaLayout(context);
    PrintAreaFacts facts;
    facts.paper = paper;
    facts.dpiX = facts.dpiY = dpi;
    const QStringList lines = marginLineTexts(facts);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("上余白= %1 pixels").arg(top))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("下余白= %1 pixels").arg(bottom))) << lines[1].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("左余白= %1 pixels").arg(left))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("右余白= %1 pixels").arg(right))) << lines[5].toStdString();

    printPrintArea(context);
    EXPECT_EQ(printer.orientation(), GetParam().orientation);
    ASSERT_GT(printer.lastJobId(), 0);
    const QString output = test::waitForQueueOutput(printer.lastJobId(), 30000);
    ASSERT_FALSE(output.isEmpty()) << "job " << printer.lastJobId() << " did not arrive in "
                                   << test::testQueueOutputFolder().toStdString();
    // The sheet that arrived is the paper chosen, never the queue's default
    // with the page fitted onto it.
    const std::optional<QSizeF> sheet = test::pdfPageSizePoints(output);
    ASSERT_TRUE(sheet) << output.toStdString();
    const QSizeF chosen = QPageSize(GetParam().size).size(QPageSize::Point);
    EXPECT_NEAR(std::min(sheet->width(), sheet->height()), chosen.width(), 1.0);
    EXPECT_NEAR(std::max(sheet->width(), sheet->height()), chosen.height(), 1.0);
    const std::optional<QImage> page = test::rasterisePdf(output, dpi);
    ASSERT_TRUE(page);
    // The driver gives its papers in whole points (A5 is 421 × 595 to Qt's
    // 420 × 595): a point and a half either way.
    const int sheetTolerance = dpi * 3 / 144 + 1;
    EXPECT_NEAR(std::max(page->width(), page->height()), std::max(width, height), sheetTolerance);
    EXPECT_NEAR(std::min(page->width(), page->height()), std::min(width, height), sheetTolerance);

    // The print system may hand a landscape page over turned onto the
    // portrait sheet, a quarter counterclockwise: then the printable area
    // is the sheet's own, in portrait.
    int expectLeft = left, expectTop = top, expectRight = right, expectBottom = bottom;
    if (landscape && page->width() < page->height()) {
        expectLeft = toPixels(kLeftPt, dpi);
        expectTop = toPixels(kTopPt, dpi);
        expectRight = toPixels(kRightPt, dpi);
        expectBottom = toPixels(kBottomPt, dpi);
    }
    const Extent ink = inkExtent(*page);
    // One device pixel of the print system's rendering either way.
    constexpr int tolerance = 2;
    EXPECT_NEAR(ink.left, expectLeft, tolerance);
    EXPECT_NEAR(ink.top, expectTop, tolerance);
    EXPECT_NEAR(page->width() - 1 - ink.right, expectRight, tolerance + 1);
    EXPECT_NEAR(page->height() - 1 - ink.bottom, expectBottom, tolerance + 1);

    // Nothing is printed in the margins.
    for (int y = 0; y < page->height(); y += 3) {
        for (int x = 0; x < page->width(); x += 3) {
            const bool inMargin = x < expectLeft - tolerance || y < expectTop - tolerance ||
                                  x > page->width() - expectRight + tolerance ||
                                  y > page->height() - expectBottom + tolerance;
            if (inMargin) {
                ASSERT_FALSE(dark(*page, x, y)) << "ink in the margin at " << x << "," << y;
            }
        }
    }
}

const PaperCase kPaperCases[] = {
    {"VexPDFMargins", "A4", QPageSize::A4, Orientation::Portrait},
    {"VexPDFMargins", "A4", QPageSize::A4, Orientation::Landscape},
    {"VexPDFMargins", "Letter", QPageSize::Letter, Orientation::Portrait},
    {"VexPDFMargins", "Letter", QPageSize::Letter, Orientation::Landscape},
    {"VexPDFMargins", "A5", QPageSize::A5, Orientation::Portrait},
    {"VexPDFMargins", "A5", QPageSize::A5, Orientation::Landscape},
    {"VexPDFLetter", "A4", QPageSize::A4, Orientation::Portrait},
    {"VexPDFLetter", "A4", QPageSize::A4, Orientation::Landscape},
};

INSTANTIATE_TEST_SUITE_P(Papers, PrintAreaQueueTest, ::testing::ValuesIn(kPaperCases),
                         [](const ::testing::TestParamInfo<PaperCase>& info) {
                             return caseName(info.param);
                         });

}  // namespace
}  // namespace vex
