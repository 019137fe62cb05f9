#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "app/pages/color_samples.h"
#include "colors/standard_colors.h"
#include "platform/app_context.h"
#include "platform/progress_view.h"
#include "platform/system_printer.h"
#include "support/fake_platform.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// Where a point of the landscape sheet, given as fractions of its width
// and height, lands on the rasterised page: the page itself is landscape,
// or the print system turned the content onto a portrait sheet.
struct PageMapping {
    const char* name;
    bool landscapePage;
    std::function<QPoint(QSize page, double fx, double fy)> at;
};

const PageMapping kMappings[] = {
    {"landscape page", true,
     [](QSize p, double fx, double fy) { return QPoint(int(fx * p.width()), int(fy * p.height())); }},
    {"portrait sheet, content turned counterclockwise", false,
     [](QSize p, double fx, double fy) { return QPoint(int(fy * p.width()), int((1 - fx) * p.height())); }},
    {"portrait sheet, content turned clockwise", false,
     [](QSize p, double fx, double fy) { return QPoint(int((1 - fy) * p.width()), int(fx * p.height())); }},
};

bool near(QRgb pixel, TColor color) {
    return std::abs(qRed(pixel) - redOf(color)) <= 8 && std::abs(qGreen(pixel) - greenOf(color)) <= 8 &&
           std::abs(qBlue(pixel) - blueOf(color)) <= 8;
}

// Rows whose solid swatch shows the row's colour and whose clear swatch
// shows the white sheet, where the layout puts them (sheet x 145 and 845,
// y 100 × q + 145, the middle of each swatch).
int rowsInPlace(const QImage& page, const PageMapping& mapping) {
    if ((page.width() > page.height()) != mapping.landscapePage) return 0;
    int rows = 0;
    for (int q = 1; q <= kStandardColorCount; ++q) {
        const double fy = (100.0 * q + 145.0) / 1900.0;
        const QRgb solid = page.pixel(mapping.at(page.size(), 0.145, fy));
        const QRgb clear = page.pixel(mapping.at(page.size(), 0.845, fy));
        rows += near(solid, standardColor(q).color) && near(clear, clWhite) ? 1 : 0;
    }
    return rows;
}

// Checks that one way of laying the landscape sheet on the page puts all
// sixteen rows in place; names it.
::testing::AssertionResult sixteenRowsInPlace(const QImage& page) {
    QString tried;
    for (const PageMapping& mapping : kMappings) {
        const int rows = rowsInPlace(page, mapping);
        if (rows == kStandardColorCount) return ::testing::AssertionSuccess() << mapping.name;
        tried += QStringLiteral("%1: %2 rows; ").arg(QString::fromLatin1(mapping.name)).arg(rows);
    }
    return ::testing::AssertionFailure() << "page " << page.width() << "x" << page.height() << ": "
                                         << tried.toStdString();
}

// Presses the cancel button as soon as the progress view shows.
class CancellingView : public ProgressView {
public:
    explicit CancellingView(bool& can) : can_(can) {}
    void start(const QString&) override { can_ = true; }
    void setProgress(int, const QString&) override {}

private:
    bool& can_;
};

class ColorSamplePrintEndToEnd : public ::testing::Test {
protected:
    ColorSamplePrintEndToEnd() : context(Platform{printer, screen, dialogs, shell}) {}

    void cancelAtOnce() {
        context.createProgressView = [this] { return std::make_unique<CancellingView>(context.can); };
    }

    SystemPrinter printer;
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    AppContext context;
};

TEST_F(ColorSamplePrintEndToEnd, PdfPrinterGivesTheLandscapePage) {
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("colours.pdf"));
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    printer.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });

    printColorSamples(context);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    const std::optional<QImage> page = test::rasterisePdf(pdf, 50);
    ASSERT_TRUE(page);
    EXPECT_GT(page->width(), page->height());
    EXPECT_TRUE(sixteenRowsInPlace(*page));
}

TEST_F(ColorSamplePrintEndToEnd, CancelOnThePdfPrinterWritesNoFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("colours.pdf"));
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    printer.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });
    cancelAtOnce();
    printColorSamples(context);
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(dialogs.errors.empty());
}

class ColorSamplePrintThroughCups : public ColorSamplePrintEndToEnd {
protected:
    void SetUp() override {
        if (!test::testQueueAvailable(printer.Printers())) {
            if (test::cupsRequired()) FAIL() << "the CUPS test queue VexPDF is not there (scripts/print-queue-up)";
            GTEST_SKIP() << "no CUPS test queue VexPDF; run scripts/print-queue-up to test printing end to end";
        }
        if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(test::testQueueName())));
    }

    // A small titled job on the queue; its job id.
    int printMarker(const QString& title) {
        printer.setTitle(title);
        printer.BeginDoc();
        printer.EndDoc();
        return printer.lastJobId();
    }
};

TEST_F(ColorSamplePrintThroughCups, LandscapePageArrivesWithSixteenRowsInPlace) {
    printColorSamples(context);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    const int job = printer.lastJobId();
    ASSERT_GT(job, 0);
    const QString file = test::waitForQueueOutput(job, 30000);
    ASSERT_FALSE(file.isEmpty()) << "job " << job << " did not arrive in " << test::testQueueOutputFolder().toStdString();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("VEXMIRA"))) << file.toStdString();
    const std::optional<QImage> page = test::rasterisePdf(file, 50);
    ASSERT_TRUE(page);
    EXPECT_TRUE(sixteenRowsInPlace(*page));
    QFile::remove(file);
}

TEST_F(ColorSamplePrintThroughCups, CancelSendsNothingToTheQueue) {
    const QString tag = QStringLiteral("vexmira-colour-cancel-%1").arg(QCoreApplication::applicationPid());
    const int before = printMarker(tag + QStringLiteral("-before"));
    cancelAtOnce();
    printColorSamples(context);
    const int after = printMarker(tag + QStringLiteral("-after"));
    ASSERT_GT(after, before);
    // Jobs between the markers can only be other programs' prints.
    for (int id = before + 1; id < after; ++id) {
        const QString other = test::waitForQueueOutput(id, 30000);
        EXPECT_FALSE(QFileInfo(other).fileName().startsWith(QStringLiteral("VEXMIRA"))) << other.toStdString();
    }
    for (const int id : {before, after}) QFile::remove(test::waitForQueueOutput(id, 30000));
    EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
}  // namespace vex
