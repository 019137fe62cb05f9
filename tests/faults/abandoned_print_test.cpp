// A print abandoned in the middle never reaches the output: one table over
// the window's six print commands and the ways a job is abandoned, on the
// real printer object's built-in PDF printer (its output, the PDF file,
// is written only when a job ends well), and one over a queue of the
// print system. The middle is the half of the print's drawing calls, found
// by running the same print once whole (which must reach the output). The
// ways:
//  - Cancel: the progress dialog's cancel button (the three prints that
//    show one; the others have no cancel);
//  - Abort: the printer's Abort (what the cancel and an empty web colour
//    print call), the routine going on as it does;
//  - OutputBroken / QueueRemoved: an error in the middle of the job: a
//    folder takes the place of the PDF file, or the queue leaves the print
//    system, so the job cannot be delivered when it ends;
//  - Terminated: the program stopped by SIGTERM (PDF printer).
// Each leaves the output as it was: no PDF, no partial or temporary file
// (for OutputBroken: only the folder in the file's place, empty); no job
// added to the queue.
//
// An error of the drawing itself is not among them: the job then ends with
// the page so far (ProgressPrintJob, PlainPrintJob), which is printed.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <csignal>
#include <memory>

#include "app/main_window.h"
#include "app/progress_dialog.h"
#include "device/device_info_page.h"
#include "entry/color_list_panel.h"
#include "entry/user_color_page.h"
#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/environment_guard.h"
#include "support/fake_platform.h"
#include "support/interrupting_printer.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"
#include "widgets/spin_edit.h"

#ifdef Q_OS_UNIX

namespace vex {
namespace {

// The print commands, by the page in front (the tab's index).
enum class Print { ColorSamples, Gradation, Specified, Web, PrintArea, Information };
enum class Way { Cancel, Abort, OutputBroken, Terminated, QueueRemoved };

struct AbandonCase {
    const char* name;
    Print print;
    Way way;
};

void PrintTo(const AbandonCase& c, std::ostream* os) {
    *os << c.name;
}

// The window over the interrupting printer over the real one: with only
// the built-in PDF printer, whose file prompt answers `pdf`, or on the
// print system's `queue`; the information page writes its file into
// `programFolder`.
struct AbandonWindow {
    AbandonWindow(const QString& pdf, const QString& programFolder, const QString& queue = {})
        : system(queue.isEmpty() ? SystemPrinter::Queues::PdfOnly : SystemPrinter::Queues::Read) {
        system.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });
        if (!queue.isEmpty())
            system.SetPrinterIndex(static_cast<int>(system.Printers().indexOf(queue)));
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        programFile = programFolder + QStringLiteral("/vexmira");
    }

    // Brings the print's page to the front with something to print on it,
    // and gives the print command of the File menu.
    void print(Print which) {
        window->pageTabs()->setCurrentIndex(static_cast<int>(which));
        switch (which) {
            case Print::Gradation:
                if (auto* count = window->findChild<SpinEdit*>(QStringLiteral("SpinEdit1")))
                    count->setValue(16);
                break;
            case Print::Specified:
                window->specifiedColorPage()->colorList()->setItems(
                    {QStringLiteral("0000FF"), QStringLiteral("00FF00"), QStringLiteral("FF0000"),
                     QStringLiteral("F0CAA6")});
                break;
            case Print::Web:
                if (auto* all = window->findChild<QToolButton*>(QStringLiteral("SpeedButton1")))
                    all->click();
                break;
            case Print::Information:
                window->deviceInfoPage()->setProgramFilePath(programFile);
                break;
            case Print::ColorSamples:
            case Print::PrintArea:
                break;
        }
        window->findChild<QAction*>(QStringLiteral("Print1"))->trigger();
    }
    // The progress dialog's cancel button pressed; false when none shows.
    bool pressCancel() const {
        auto* dialog = window->findChild<ProgressDialog*>();
        auto* button =
            dialog ? dialog->findChild<QPushButton*>(QStringLiteral("Button1")) : nullptr;
        if (!button || !button->isVisible()) return false;
        button->click();
        return true;
    }

    SystemPrinter system;
    test::InterruptingPrinter printer{system};
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    std::unique_ptr<MainWindow> window;
    QString programFile;
};

// Names the test's folder to the copy of the test that is stopped.
constexpr char kSharedFolder[] = "VEXMIRA_TEST_ABANDONED_PRINT_FOLDER";

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

class AbandonedPrint : public ::testing::TestWithParam<AbandonCase> {
  protected:
    void SetUp() override {
        for (const char* name : {"program", "whole", "out"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

TEST_P(AbandonedPrint, NothingReachesTheOutput) {
    const AbandonCase& c = GetParam();

    // The whole print, to find its middle: it writes its PDF.
    int middle = 0;
    {
        const QString pdf = path("whole") + QStringLiteral("/sheet.pdf");
        AbandonWindow whole(pdf, path("program"));
        whole.print(c.print);
        for (const auto& error : whole.dialogs.errors) ADD_FAILURE() << error.text.toStdString();
        ASSERT_TRUE(test::waitForCompletePdf(pdf, 0)) << "the whole print wrote no PDF";
        middle = whole.printer.drawingCalls() / 2;
        ASSERT_GE(middle, 1);
    }

    const QString out = path("out");
    const QString pdf = out + QStringLiteral("/sheet.pdf");
    if (c.way == Way::Terminated) {
        // In a process of its own (the test program started again for this
        // test alone: a forked copy of this one would wait for ever on
        // the painting threads it did not inherit), which works in this
        // test's folder, leaves a mark as it reaches the middle and stops.
        const QString mark = path("reached");
        // (The copy runs this test from its start, and finds the name set.)
        const QByteArray inherited = qgetenv(kSharedFolder);
        const test::EnvironmentGuard shared(
            kSharedFolder, inherited.isEmpty() ? QFile::encodeName(dir.path()) : inherited);
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                const QString folder = QFile::decodeName(qgetenv(kSharedFolder));
                // The folder this copy of the test made for itself is not used.
                if (folder != dir.path()) dir.remove();
                AbandonWindow app(folder + QStringLiteral("/out/sheet.pdf"),
                                  folder + QStringLiteral("/program"));
                app.printer.interruptAt(middle, [folder] {
                    QFile reached(folder + QStringLiteral("/reached"));
                    reached.open(QIODevice::WriteOnly);
                    std::raise(SIGTERM);
                });
                app.print(c.print);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGTERM), "");
        EXPECT_TRUE(QFile::exists(mark)) << "the print never reached its middle";
        EXPECT_EQ(entries(out), QStringList()) << "the output folder is as it was";
        return;
    }

    AbandonWindow app(pdf, path("program"));
    bool interrupted = false;
    app.printer.interruptAt(middle, [&] {
        interrupted = true;
        switch (c.way) {
            case Way::Cancel:
                EXPECT_TRUE(app.pressCancel()) << "no progress dialog to cancel";
                break;
            case Way::Abort:
                app.printer.Abort();
                break;
            case Way::OutputBroken:
                ASSERT_TRUE(QDir(out).mkdir(QStringLiteral("sheet.pdf")));
                break;
            case Way::Terminated:
            case Way::QueueRemoved:
                break;
        }
    });
    app.print(c.print);
    EXPECT_TRUE(interrupted) << "the print never reached its middle";

    EXPECT_FALSE(app.printer.Printing());
    EXPECT_EQ(app.window->findChild<ProgressDialog*>(), nullptr);
    EXPECT_EQ(app.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    switch (c.way) {
        case Way::Cancel:
            EXPECT_TRUE(app.dialogs.errors.empty()) << "a cancel is silent";
            EXPECT_EQ(entries(out), QStringList());
            break;
        case Way::Abort:
            EXPECT_EQ(entries(out), QStringList());
            break;
        case Way::OutputBroken:
            EXPECT_EQ(app.dialogs.errors.size(), 1u) << "the failed job is reported";
            EXPECT_EQ(entries(out), QStringList{QStringLiteral("sheet.pdf")});
            EXPECT_TRUE(QFileInfo(pdf).isDir());
            EXPECT_EQ(entries(pdf), QStringList());
            break;
        case Way::Terminated:
        case Way::QueueRemoved:
            break;
    }
}

const AbandonCase kCases[] = {
    {"ColourSamplesCancelled", Print::ColorSamples, Way::Cancel},
    {"PrintAreaCancelled", Print::PrintArea, Way::Cancel},
    {"WebColoursCancelled", Print::Web, Way::Cancel},
    {"ColourSamplesAborted", Print::ColorSamples, Way::Abort},
    {"GradationAborted", Print::Gradation, Way::Abort},
    {"SpecifiedColoursAborted", Print::Specified, Way::Abort},
    {"WebColoursAborted", Print::Web, Way::Abort},
    {"PrintAreaAborted", Print::PrintArea, Way::Abort},
    {"InformationAborted", Print::Information, Way::Abort},
    {"ColourSamplesWithItsOutputBroken", Print::ColorSamples, Way::OutputBroken},
    {"GradationWithItsOutputBroken", Print::Gradation, Way::OutputBroken},
    {"SpecifiedColoursWithItsOutputBroken", Print::Specified, Way::OutputBroken},
    {"WebColoursWithItsOutputBroken", Print::Web, Way::OutputBroken},
    {"PrintAreaWithItsOutputBroken", Print::PrintArea, Way::OutputBroken},
    {"InformationWithItsOutputBroken", Print::Information, Way::OutputBroken},
    {"ColourSamplesTerminated", Print::ColorSamples, Way::Terminated},
    {"GradationTerminated", Print::Gradation, Way::Terminated},
    {"SpecifiedColoursTerminated", Print::Specified, Way::Terminated},
    {"WebColoursTerminated", Print::Web, Way::Terminated},
    {"PrintAreaTerminated", Print::PrintArea, Way::Terminated},
    {"InformationTerminated", Print::Information, Way::Terminated},
};

INSTANTIATE_TEST_SUITE_P(PrintsAndWays, AbandonedPrint, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AbandonCase>& info) {
                             return std::string(info.param.name);
                         });

// The same on a queue of the print system (a temporary one of the test's
// own, so that the jobs of tests running alongside do not mix in): the
// whole print is one job whose file arrives; the abandoned print adds no
// job to the queue. The error in the middle is the queue leaving the
// print system. (SIGTERM over a queue: QueueFaults in
// print_output_faults_test.cpp.)
class AbandonedPrintOnAQueue : public ::testing::TestWithParam<AbandonCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("program")));
        queue = test::temporaryQueueForTest(SystemPrinter().Printers());
    }
    QString programFolder() const { return dir.filePath(QStringLiteral("program")); }

    QTemporaryDir dir;
    std::unique_ptr<test::TemporaryQueue> queue;
};

TEST_P(AbandonedPrintOnAQueue, AddsNoJob) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    const AbandonCase& c = GetParam();

    int middle = 0;
    int wholeJob = 0;
    {
        AbandonWindow whole({}, programFolder(), queue->name());
        ASSERT_EQ(whole.system.PrinterName(), queue->name());
        whole.print(c.print);
        for (const auto& error : whole.dialogs.errors) ADD_FAILURE() << error.text.toStdString();
        wholeJob = whole.system.lastJobId();
        ASSERT_GT(wholeJob, 0) << "the whole print made no job";
        const QString file = test::waitForQueueOutput(wholeJob, 30000);
        EXPECT_FALSE(file.isEmpty()) << "job " << wholeJob << " did not arrive";
        QFile::remove(file);
        middle = whole.printer.drawingCalls() / 2;
        ASSERT_GE(middle, 1);
    }

    AbandonWindow app({}, programFolder(), queue->name());
    bool interrupted = false;
    app.printer.interruptAt(middle, [&] {
        interrupted = true;
        switch (c.way) {
            case Way::Cancel:
                EXPECT_TRUE(app.pressCancel()) << "no progress dialog to cancel";
                break;
            case Way::Abort:
                app.printer.Abort();
                break;
            case Way::QueueRemoved:
                EXPECT_TRUE(queue->remove());
                break;
            case Way::OutputBroken:
            case Way::Terminated:
                break;
        }
    });
    app.print(c.print);
    EXPECT_TRUE(interrupted) << "the print never reached its middle";

    EXPECT_EQ(app.system.lastJobId(), 0) << "a job went to the print system";
    EXPECT_FALSE(app.printer.Printing());
    EXPECT_EQ(app.window->findChild<ProgressDialog*>(), nullptr);
    EXPECT_EQ(app.printer.orientation(), Orientation::Portrait);
    if (c.way == Way::Cancel) {
        EXPECT_TRUE(app.dialogs.errors.empty()) << "a cancel is silent";
    }
    if (c.way == Way::QueueRemoved) {
        EXPECT_EQ(app.dialogs.errors.size(), 1u) << "the failed job is reported";
        return;
    }
    bool asked = false;
    EXPECT_EQ(test::queueJobIds(queue->name(), &asked), QList<int>{wholeJob});
    EXPECT_TRUE(asked);
}

const AbandonCase kQueueCases[] = {
    {"ColourSamplesCancelled", Print::ColorSamples, Way::Cancel},
    {"PrintAreaCancelled", Print::PrintArea, Way::Cancel},
    {"WebColoursCancelled", Print::Web, Way::Cancel},
    {"ColourSamplesAborted", Print::ColorSamples, Way::Abort},
    {"GradationAborted", Print::Gradation, Way::Abort},
    {"SpecifiedColoursAborted", Print::Specified, Way::Abort},
    {"WebColoursAborted", Print::Web, Way::Abort},
    {"PrintAreaAborted", Print::PrintArea, Way::Abort},
    {"InformationAborted", Print::Information, Way::Abort},
    {"ColourSamplesWithItsQueueRemoved", Print::ColorSamples, Way::QueueRemoved},
    {"GradationWithItsQueueRemoved", Print::Gradation, Way::QueueRemoved},
    {"SpecifiedColoursWithItsQueueRemoved", Print::Specified, Way::QueueRemoved},
    {"WebColoursWithItsQueueRemoved", Print::Web, Way::QueueRemoved},
    {"PrintAreaWithItsQueueRemoved", Print::PrintArea, Way::QueueRemoved},
    {"InformationWithItsQueueRemoved", Print::Information, Way::QueueRemoved},
};

INSTANTIATE_TEST_SUITE_P(PrintsAndWays, AbandonedPrintOnAQueue, ::testing::ValuesIn(kQueueCases),
                         [](const ::testing::TestParamInfo<AbandonCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vex

#endif
