#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/error.h"
#include "printing/system_printer.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// The job side of the printer object on its built-in PDF printer: the file
// appears only when the job ends normally.
class PdfPrinterJob : public ::testing::Test {
protected:
    PdfPrinterJob() {
        printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
        output = dir.filePath(QStringLiteral("job.pdf"));
        printer.setPdfOutputPrompt([this]() -> std::optional<QString> {
            ++prompts;
            return answer;
        });
        answer = output;
    }

    void drawSomething() {
        Canvas& canvas = printer.canvas();
        canvas.brush.style = BrushStyle::Solid;
        canvas.brush.color = clRed;
        canvas.Rectangle(0, 0, 600, 600);
    }

    QTemporaryDir dir;
    SystemPrinter printer;
    QString output;
    std::optional<QString> answer;
    int prompts = 0;
};

TEST_F(PdfPrinterJob, EndDocWritesTheChosenFile) {
    printer.setTitle(QStringLiteral("VEXMIRA:色見本の印刷"));
    printer.BeginDoc();
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(printer.Printing());
    drawSomething();
    EXPECT_FALSE(QFileInfo::exists(output));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    ASSERT_TRUE(test::waitForCompletePdf(output, 0));
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // A4 portrait at 600 dpi; the red square of 600 pixels is one inch.
    const std::optional<QImage> page = test::rasterisePdf(output, 72);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), QSize(595, 842));
    EXPECT_EQ(page->pixel(36, 36) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(page->pixel(80, 80) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(printer.Title(), QStringLiteral("VEXMIRA:色見本の印刷"));
}

TEST_F(PdfPrinterJob, CancelledPromptRefusesTheJob) {
    answer.reset();
    EXPECT_THROW(printer.BeginDoc(), PrinterError);
    EXPECT_FALSE(printer.Printing());
    EXPECT_THROW(printer.canvas(), PrinterError);
}

TEST_F(PdfPrinterJob, AbortWritesNothing) {
    printer.BeginDoc();
    drawSomething();
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFileInfo::exists(output));
    // The printer is free for the next job.
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(output));
}

TEST_F(PdfPrinterJob, OpenJobRefusesASecondJobAndAnOrientationChange) {
    printer.BeginDoc();
    for (const auto& attempt : std::vector<std::function<void()>>{
             [&] { printer.BeginDoc(); },
             [&] { printer.setOrientation(Orientation::Landscape); },
         }) {
        try {
            attempt();
            ADD_FAILURE() << "no error";
        } catch (const PrinterError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("印刷実行中です"));
        }
    }
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    drawSomething();
    printer.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(output));
}

TEST_F(PdfPrinterJob, UnwritableOutputFailsAtTheEndAndLeavesNoFile) {
    answer = dir.filePath(QStringLiteral("missing-folder/job.pdf"));
    printer.BeginDoc();
    drawSomething();
    EXPECT_THROW(printer.EndDoc(), PrinterError);
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFileInfo::exists(*answer));
}

// --- through the print system --------------------------------------------

class QueueJob : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::testQueueAvailable(printer.Printers()))
            return test::printSystemMissing("no CUPS test queue VexPDF; run "
                                            "scripts/print-queue-up to test printing end to end");
        printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(test::testQueueName())));
    }

    // A small job under `title`; returns its job id.
    int printMarker(const QString& title) {
        printer.setTitle(title);
        printer.BeginDoc();
        printer.canvas().Rectangle(0, 0, 100, 100);
        printer.EndDoc();
        return printer.lastJobId();
    }

    SystemPrinter printer;
};

TEST_F(QueueJob, AbortedJobNeverReachesTheSpooler) {
    const QString tag = QStringLiteral("vexmira-abort-test-%1").arg(QCoreApplication::applicationPid());
    const int before = printMarker(tag + QStringLiteral("-before"));
    printer.setTitle(tag + QStringLiteral("-aborted"));
    printer.BeginDoc();
    printer.canvas().Rectangle(0, 0, 1000, 1000);
    printer.Abort();
    const int after = printMarker(tag + QStringLiteral("-after"));
    ASSERT_GT(before, 0);
    ASSERT_GT(after, before);
    // Jobs between the two markers can only come from other programs
    // printing meanwhile; none of them is the aborted one.
    for (int id = before + 1; id < after; ++id) {
        const QString other = test::waitForQueueOutput(id, 30000);
        EXPECT_FALSE(QFileInfo(other).fileName().contains(QStringLiteral("aborted"))) << other.toStdString();
    }
    for (const int id : {before, after}) {
        const QString file = test::waitForQueueOutput(id, 30000);
        EXPECT_FALSE(file.isEmpty()) << "job " << id << " did not arrive";
        QFile::remove(file);
    }
}

// The window reads the queues on a thread of its own while it builds its
// controls: the first call that needs the list has the same answer as a
// read at once, and a printer object dropped before anyone asked waits for
// the read instead of leaving it running.
TEST(SystemPrinterQueues, ReadInBackgroundGivesTheListAndDefaultOfAReadAtOnce) {
    { const SystemPrinter dropped(SystemPrinter::Queues::ReadInBackground); }
    SystemPrinter atOnce(SystemPrinter::Queues::Read);
    SystemPrinter background(SystemPrinter::Queues::ReadInBackground);
    EXPECT_EQ(background.PrinterIndex(), -1);
    background.SetPrinterIndex(-1);
    atOnce.SetPrinterIndex(-1);
    // Other tests running at the same time add and remove queues of their
    // own ("VexTmp…") between the two reads: the lists are compared without them.
    const auto lasting = [](QStringList names) {
        names.removeIf([](const QString& name) { return name.startsWith(QLatin1String("VexTmp")); });
        return names;
    };
    EXPECT_EQ(lasting(background.Printers()), lasting(atOnce.Printers()));
    EXPECT_EQ(background.Printers().constLast(), SystemPrinter::pdfPrinterName());
    EXPECT_EQ(background.PrinterName(), atOnce.PrinterName());
}

}  // namespace
}  // namespace vex
