#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "app/main_window.h"
#include "app/pages/print_area_page.h"
#include "device/device_info_page.h"
#include "device/printer_geometry.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

using test::RecordingCanvas;

// The printer commands of the main window and the print-area page, on the
// fake printer: captions, what each command refreshes, the box's size, and
// the print with its one poll.
class PrinterCommandsTest : public ::testing::Test {
  protected:
    test::FakePlatform fake;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        fake.printer.printers = {QStringLiteral("Office Printer"), QStringLiteral("Label Printer"),
                                 QStringLiteral("PDF")};
        window = std::make_unique<MainWindow>(fake.platform());
    }

    QString paperCaption() const {
        return window->findChild<QToolButton*>(QStringLiteral("Lpaper"))->text();
    }
    QString printerItem() const {
        return window->findChild<QAction*>(QStringLiteral("MPrinterName"))->text();
    }
    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    PrintAreaPage* page() const { return window->printAreaPage(); }

    // Shows the print-area page at 950 × 623 pixels.
    void showPrintAreaPage() {
        window->pageTabs()->setCurrentWidget(page());
        page()->resize(950, 623);
    }
};

TEST_F(PrinterCommandsTest, PaperButtonFollowsSetupAndOrientation) {
    fake.dialogs.setupAction = [](Printer& printer) {
        printer.setPaperName(QStringLiteral("A4"));
        printer.setOrientation(Orientation::Portrait);
    };
    action("PrintSetup1")->trigger();
    EXPECT_EQ(paperCaption(), QStringLiteral("A4 210x297"));
    action("ToolButton5")->trigger();
    EXPECT_EQ(fake.printer.orientation(), Orientation::Landscape);
    EXPECT_EQ(paperCaption(), QStringLiteral("A4 297x210"));
    action("ToolButton5")->trigger();
    EXPECT_EQ(paperCaption(), QStringLiteral("A4 210x297"));
    EXPECT_TRUE(fake.dialogs.errors.empty());

    // A paper outside the named codes: the caption begins with a blank.
    fake.printer.paperCode = 256;
    fake.printer.physicalWidth = 2362;
    fake.printer.physicalHeight = 3496;
    action("PrintSetup1")->trigger();
    EXPECT_EQ(paperCaption(), QStringLiteral(" 100x148"));
}

// Each command that changes the printer (the File menu's setup, the
// menu-bar printer item, the information page's print) leaves the title,
// the menu-bar printer item and the paper caption naming the printer and
// paper that the next print uses.
TEST_F(PrinterCommandsTest, EveryPrinterChangeShowsThePrinterAndPaperInUse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Change {
        const char* command;
        int tab;  // the page active when the command runs
        int printer;
        int paperCode;
        int width, height;  // the sheet at 600 dpi
        const char* caption;
    };
    const Change changes[] = {
        {"PrintSetup1", 0, 1, 1, 5100, 6600, "Letter 216x279"},
        {"MPrinterName", 0, 2, 11, 3496, 4960, "A5 148x210"},
        {"Print1", 5, 0, 8, 7016, 9920, "A3 297x420"},
        {"MPrinterName", 5, 1, 9, 4960, 7016, "A4 210x297"},
    };
    window->deviceInfoPage()->setProgramFilePath(folder.filePath(QStringLiteral("vexmira")));
    QStringList printedOn;
    fake.printer.onBegin = [this, &printedOn] { printedOn << fake.printer.PrinterName(); };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.command);
        window->pageTabs()->setCurrentIndex(change.tab);
        fake.dialogs.setupAction = [&change](Printer& printer) {
            printer.SetPrinterIndex(change.printer);
            auto& fakePrinter = static_cast<test::FakePrinter&>(printer);
            fakePrinter.paperCode = change.paperCode;
            fakePrinter.physicalWidth = fakePrinter.pageWidth = change.width;
            fakePrinter.physicalHeight = fakePrinter.pageHeight = change.height;
        };
        action(change.command)->trigger();
        const QString name = fake.printer.printers.at(change.printer);
        EXPECT_EQ(printerItem(), name);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vexmira [%1]").arg(name));
        EXPECT_EQ(paperCaption(), QString::fromLatin1(change.caption));
    }
    // The information page's print went to the printer its dialog chose.
    EXPECT_EQ(printedOn, QStringList{QStringLiteral("Office Printer")});
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(PrinterCommandsTest, CancelledSetupChangesNothing) {
    window->UpdatePaperCaption();
    const QString caption = paperCaption();
    const QString title = window->windowTitle();
    fake.dialogs.setupConfirms = false;
    fake.dialogs.setupAction = [](Printer& printer) { printer.SetPrinterIndex(1); };
    for (const char* item : {"PrintSetup1", "ToolButton3", "MPrinterName"}) action(item)->trigger();
    EXPECT_EQ(fake.dialogs.setupCount, 3);
    EXPECT_EQ(fake.printer.PrinterIndex(), 0);
    EXPECT_EQ(paperCaption(), caption);
    EXPECT_EQ(printerItem(), QStringLiteral("Office Printer"));
    EXPECT_EQ(window->windowTitle(), title);
}

TEST_F(PrinterCommandsTest, OrientationButtonDuringAJobIsRefusedAndReported) {
    fake.printer.BeginDoc();
    action("ToolButton5")->trigger();
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_EQ(fake.dialogs.errors[0].text, QStringLiteral("印刷実行中です."));
    fake.printer.EndDoc();
}

TEST_F(PrinterCommandsTest, StartUpReadsTheGeometry) {
    fake.printer.offsetX = 120;
    fake.printer.offsetY = 80;
    printerGeometry() = PrinterGeometry{};
    window = std::make_unique<MainWindow>(fake.platform());
    EXPECT_EQ(printerGeometry().OffsetX, 120);
    EXPECT_EQ(printerGeometry().OffsetY, 80);
    EXPECT_EQ(printerGeometry().PhysicalWidth, 4960);
}

TEST_F(PrinterCommandsTest, PrintAreaBoxFollowsThePaper) {
    showPrintAreaPage();
    page()->SizePrintAreaBox();
    EXPECT_EQ(page()->paintBox()->geometry(), QRect(10, 10, 427, 603));
    action("ToolButton5")->trigger();
    EXPECT_EQ(page()->paintBox()->geometry(), QRect(10, 10, 854, 603));
    action("ToolButton5")->trigger();
    EXPECT_EQ(page()->paintBox()->geometry(), QRect(10, 10, 427, 603));

    // A driver without a sheet size: one pixel less than the printable area.
    fake.printer.physicalWidth = 0;
    page()->onEntered();
    EXPECT_EQ(printerGeometry().PhysicalWidth, 4959);
    EXPECT_EQ(printerGeometry().PhysicalHeight, 7015);
    EXPECT_EQ(printerGeometry().OffsetX, 0);
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(PrinterCommandsTest, PrintAreaPrintKeepsTheOrientationAndPollsOnce) {
    showPrintAreaPage();
    fake.printer.offsetX = fake.printer.offsetY = 100;
    fake.printer.pageWidth = 4760;
    fake.printer.pageHeight = 6816;
    fake.printer.setOrientation(Orientation::Landscape);
    fake.printer.orientationChanges.clear();
    action("Print1")->trigger();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    const auto& job = fake.printer.jobs[0];
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:印刷範囲の印刷"));
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_TRUE(fake.printer.orientationChanges.empty());
    // The printable area of the landscape page from the printer's origin.
    const auto& area = job.calls.at(0);
    EXPECT_EQ(area.kind, RecordingCanvas::Kind::Rectangle);
    EXPECT_EQ((std::array{area.x1, area.y1, area.x2, area.y2}), (std::array{0, 0, 6816, 4760}));
    int texts = 0;
    for (const auto& call : job.calls) texts += call.kind == RecordingCanvas::Kind::Text;
    EXPECT_EQ(texts, 9);
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(PrinterCommandsTest, CancelBeforeThePollAbandonsTheWholeSheet) {
    showPrintAreaPage();
    // The cancel button is pressed while the sheet is drawn; its click is
    // seen at the one poll after the drawing.
    fake.printer.onBegin = [this] {
        QTimer::singleShot(0, window.get(), [this] { window->can() = true; });
    };
    action("Print1")->trigger();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs[0].aborted);
    EXPECT_FALSE(fake.printer.jobs[0].calls.empty());
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);

    // The next print clears the request.
    fake.printer.onBegin = nullptr;
    action("Print1")->trigger();
    ASSERT_EQ(fake.printer.jobs.size(), 2u);
    EXPECT_FALSE(fake.printer.jobs[1].aborted);
}

TEST_F(PrinterCommandsTest, SwitchOffPrintsNoTexts) {
    showPrintAreaPage();
    action("MprinterInfoOff")->trigger();
    action("Print1")->trigger();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    for (const auto& call : fake.printer.jobs[0].calls)
        EXPECT_NE(call.kind, RecordingCanvas::Kind::Text);
}

TEST_F(PrinterCommandsTest, FailuresAreReportedAndNoJobIsLeftOpen) {
    showPrintAreaPage();
    struct Case {
        const char* what;
        std::function<void(test::FakePrinter&)> arrange;
        const char* message;  // the box's text
    };
    // Landscape: the portrait horizontal resolution is the vertical one.
    const Case cases[] = {
        {"the printer refuses the job", [](test::FakePrinter& p) { p.refuseBegin = true; }, "印刷を開始できません."},
        {"a resolution below 1", [](test::FakePrinter& p) { p.dpiX = 0; },
         "プリンタの解像度が正しくありません (600x0 dpi)"},
        {"no printable size", [](test::FakePrinter& p) { p.failPageSize = true; }, "プリンタが選択されていません."},
    };
    for (const Case& c : cases) {
        fake.printer = test::FakePrinter{};
        fake.printer.SetPrinterIndex(0);
        fake.printer.setOrientation(Orientation::Landscape);
        c.arrange(fake.printer);
        fake.dialogs.errors.clear();
        action("Print1")->trigger();
        ASSERT_EQ(fake.dialogs.errors.size(), 1u) << c.what;
        EXPECT_EQ(fake.dialogs.errors[0].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_FALSE(fake.printer.Printing()) << c.what;
        EXPECT_TRUE(fake.printer.jobs.empty()) << c.what;
        EXPECT_EQ(fake.printer.orientation(), Orientation::Landscape) << c.what;
    }
}

// A sheet printed landscape while the window repaints (which names the
// paper as the printer has it at that moment): once the job has put the
// printer back to portrait, the paper caption names the paper upright again.
TEST_F(PrinterCommandsTest, PaperCaptionNamesThePaperUprightAfterALandscapePrint) {
    const struct {
        const char* page;
        int tab;
    } pages[] = {{"colour samples", 0}, {"gradation", 1}, {"web colours", 3}};
    for (const auto& each : pages) {
        QStringList duringJob;
        fake.printer.onBegin = [&] {
            window->UpdatePaperCaption();
            duringJob << paperCaption();
        };
        window->pageTabs()->setCurrentIndex(each.tab);
        const std::size_t before = fake.printer.jobs.size();
        action("Print1")->trigger();
        EXPECT_EQ(fake.printer.jobs.size(), before + 1) << each.page;
        EXPECT_EQ(duringJob, QStringList{QStringLiteral("A4 297x210")}) << each.page;
        EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait) << each.page;
        EXPECT_EQ(paperCaption(), QStringLiteral("A4 210x297")) << each.page;
    }
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

}  // namespace
}  // namespace vex
