/*
 * These tests print through the real PDF printer and inspect the resulting document. The fixture
 * selects that printer and answers its file prompt with a path in a temporary directory. One test
 * drives the device information page and looks for ink in the rendered image; the other prints
 * numbered lines and compares the page count with one worked out from measured font height.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "device/device_info_page.h"
#include "platform/app_context.h"
#include "printing/system_printer.h"
#include "platform/text_printer.h"
#include "support/fake_platform.h"
#include "support/pdf_raster.h"

namespace vex {
namespace {

// QRect's bottom and right are inclusive, so a height of 9 from 0 scans rows 0 to 8. The area must
// lie inside the image.
bool darkIn(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
    }
    return false;
}

class InfoPrintPdfTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString pdf;
    SystemPrinter printer;

    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        pdf = dir.filePath(QStringLiteral("info.pdf"));
        printer.SetPrinterIndex(
            static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
        // The path is read when the prompt is called. Capturing this is sound because the printer
        // is a member of the same fixture.
        printer.setPdfOutputPrompt([this] { return std::optional<QString>(pdf); });
    }
};

TEST_F(InfoPrintPdfTest, TheInformationFileArrivesAsLinesOfTextFromTheTopLeft) {
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    AppContext context(Platform{printer, screen, dialogs, shell});
    DeviceInfoPage page(context);
    // The information file is named after this path, so vexmira gives vexmira.INF inside the
    // temporary directory.
    page.setProgramFilePath(dir.filePath(QStringLiteral("vexmira")));
    page.ShowDeviceInfo();
    page.PrintDeviceInfo();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vexmira.INF"))));

    const std::optional<QImage> image = test::rasterisePdf(pdf, 72);
    ASSERT_TRUE(image.has_value());
    // A4 at 72 dpi; text of 9 points, one line every 9 pixels or so.
    EXPECT_TRUE(darkIn(*image, QRect(0, 0, 60, 9))) << "\"[System]\" in the first line";
    EXPECT_FALSE(darkIn(*image, QRect(image->width() / 2, 0, image->width() / 2, image->height())))
        << "lines are short; the right half stays white";
}

// The pages 200 lines take follow from the line height of the font the
// job really prints in, measured on a job of the same printer: no font of
// this machine is assumed.
TEST_F(InfoPrintPdfTest, AFullPageContinuesOnTheNextPage) {
    // This job exists only to measure the font and is aborted before the real one begins.
    printer.BeginDoc();
    Canvas& probe = printer.canvas();
    probe.font.height = printerFontHeight(probe.font.height, printer.GetDeviceCaps(DeviceCap::LogPixelsY));
    const int lineHeight = std::max(1, probe.TextHeight(QStringLiteral("Wg")));
    printer.Abort();
    const int linesPerPage = std::max(1, printer.PageHeight() / lineHeight);
    constexpr int kLines = 200;
    // Division rounded up: at 60 lines per page, (200 + 59) / 60 gives 4 pages.
    const int expectedPages = (kLines + linesPerPage - 1) / linesPerPage;
    ASSERT_GE(expectedPages, 2) << "200 lines of " << lineHeight << " pixels fit one page";
    {
        TextPrinter output(printer);
        for (int i = 0; i < kLines; ++i) output.writeLine(QStringLiteral("line %1").arg(i));
        output.close();
    }
    ASSERT_TRUE(test::waitForCompletePdf(pdf, 10000));
    EXPECT_EQ(test::pdfInfoField(pdf, QStringLiteral("Pages")), std::optional<QString>(QString::number(expectedPages)));
}

}  // namespace
}  // namespace vex
