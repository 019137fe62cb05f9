/*
 * Runs printColorSamples against the real SystemPrinter, with fakes for the screen, dialogs and
 * shell. The cancel tests swap in a progress view that raises the context's cancel flag the moment
 * it starts, then check that no file or queued job results. The queue tests need the CUPS test
 * queue and pdftoppm; SetUp looks for both and then selects the queue. The landscape test follows
 * its job id to the output file and checks a raster image of it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/pages/color_samples.h"
#include "platform/app_context.h"
#include "platform/progress_view.h"
#include "printing/system_printer.h"
#include "support/fake_platform.h"
#include "support/color_sheet_page.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// Presses the cancel button as soon as the progress view shows.
class CancellingView : public ProgressView {
public:
    explicit CancellingView(bool& can) : can_(can) {}
    void start(const QString&) override { can_ = true; }
    void setProgress(int, const QString&) override {}

private:
    // Refers to the context's own flag, which is how the cancel reaches the print; the context
    // must outlive the view.
    bool& can_;
};

class ColorSamplePrintEndToEnd : public ::testing::Test {
protected:
    ColorSamplePrintEndToEnd() : context(Platform{printer, screen, dialogs, shell}) {}

    void cancelAtOnce() {
        // The print calls this factory for its view, so it must be installed before
        // printColorSamples runs.
        context.createProgressView = [this] { return std::make_unique<CancellingView>(context.can); };
    }

    SystemPrinter printer;
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    // Declared last, so the four objects it is built on exist before it and are destroyed after
    // it.
    AppContext context;
};

TEST_F(ColorSamplePrintEndToEnd, CancelOnThePdfPrinterWritesNoFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("colours.pdf"));
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    // Answers the file name prompt, so a missing file at the end comes from the cancel and not
    // from an unanswered prompt.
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
        if (!test::testQueueAvailable(printer.Printers()))
            return test::printSystemMissing("no CUPS test queue VexPDF; run "
                                            "scripts/print-queue-up to test printing end to end");
        // A skip in SetUp also keeps the test body from running.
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
    EXPECT_TRUE(test::sixteenRowsInPlace(*page));
    QFile::remove(file);
}

TEST_F(ColorSamplePrintThroughCups, CancelSendsNothingToTheQueue) {
    // Every job the printer object hands to the print system takes a new
    // job id; a cancelled print leaves the last one as it was. (That an
    // abandoned job never reaches the spooler is checked on the printer
    // object with titles of its own.)
    const int before =
        printMarker(QStringLiteral("vexmira-colour-cancel-%1").arg(QCoreApplication::applicationPid()));
    // Without a real id here, the comparison after the cancel could hold with no job ever queued.
    ASSERT_GT(before, 0);
    cancelAtOnce();
    printColorSamples(context);
    EXPECT_EQ(printer.lastJobId(), before);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    EXPECT_TRUE(dialogs.errors.empty());
    // Clears away the marker's output, which has to be waited for because it arrives some time
    // after EndDoc.
    QFile::remove(test::waitForQueueOutput(before, 30000));
}

}  // namespace
}  // namespace vex
