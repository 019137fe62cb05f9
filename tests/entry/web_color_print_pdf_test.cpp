#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "entry/web_color_page.h"
#include "platform/app_context.h"
#include "platform/system_printer.h"
#include "support/fake_platform.h"
#include "support/pdf_raster.h"

namespace vex {
namespace {

// The print through the real printer object into a PDF file, rasterised
// and sampled: the colours that reach the paper are the catalogue's.
TEST(WebColorPrintPdf, RedAndBlueReachThePaperExactly) {
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("web.pdf"));

    SystemPrinter printer;
    printer.SetPrinterIndex(
        static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    printer.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    AppContext context(Platform{printer, screen, dialogs, shell});
    WebColorPage page(context);
    page.FillWebColorList(1);
    auto* list = page.findChild<QListWidget*>(QStringLiteral("ListBoxWebName"));
    for (const QString& name : {QStringLiteral("red"), QStringLiteral("blue")}) {
        list->findItems(name, Qt::MatchExactly).front()->setSelected(true);
    }
    page.PrintWebColors();
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);

    const std::optional<QImage> page1 = test::rasterisePdf(pdf, 50);
    ASSERT_TRUE(page1);
    const QImage& image = *page1;
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), image.height()) << "the sheet prints landscape";

    // Name order puts blue in row 0 and red in row 1 of the first column;
    // sample each swatch well inside, below its text.
    auto at = [&image](int sheetX, int sheetY) {
        return QColor(image.pixel(image.width() * sheetX / 1000, image.height() * sheetY / 1900));
    };
    EXPECT_EQ(at(40, 100 + 150), QColor(0, 0, 255));
    EXPECT_EQ(at(40, 337 + 150), QColor(255, 0, 0));
    EXPECT_EQ(at(106, 100 + 150), QColor(255, 255, 255))
        << "right of the swatch the paper stays white";
    EXPECT_EQ(at(40, 337 + 350), QColor(255, 255, 255)) << "no third colour";
}

}  // namespace
}  // namespace vex
