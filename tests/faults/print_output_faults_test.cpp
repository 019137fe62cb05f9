// Where a print's output can fail: the folder of an export fills up, the
// temporary folder is unusable, the queue goes away after the print system
// created the job, the program is stopped in the middle of a print. Each
// time the failure is reported (exit status 1 on the command line, the
// printer's error otherwise), nothing reaches the queue, no file is left
// behind and an earlier output stays whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include "app/pages/color_samples.h"
#include "platform/app_context.h"
#include "platform/error.h"
#include "printing/print_queue.h"
#include "printing/print_system_wait.h"
#include "platform/progress_view.h"
#include "printing/system_printer.h"
#include "platform/termination.h"
#include "support/child_process.h"
#include "support/cups_admin.h"
#include "support/fake_platform.h"
#include "support/print_queue_output.h"
#include "support/program_run.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace vex {
namespace {

using test::ProgramRun;

// The program with a file size limit of `limitKiB` (none for 0), as a
// full disk binds it, and the temporary folder `tmp`.
ProgramRun runProgram(const QStringList& args, const QString& workDir, const QString& tmp, int limitKiB) {
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), workDir);
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    // The program itself makes a write past the limit fail with EFBIG
    // instead of ending it (SIGXFSZ).
    const QString script = limitKiB > 0 ? QStringLiteral("ulimit -f %1; exec \"$0\" \"$@\"").arg(limitKiB)
                                        : QStringLiteral("exec \"$0\" \"$@\"");
    return test::runProgram(QStringLiteral("/bin/sh"),
                            QStringList{QStringLiteral("-c"), script, QStringLiteral(VEXMIRA_BINARY)} + args, env,
                            workDir);
}

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class ExportFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("out")));
        ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("tmp")));
    }
    QString out() const { return work.filePath(QStringLiteral("out")); }
    QString tmp() const { return work.filePath(QStringLiteral("tmp")); }

    QTemporaryDir work;
};

TEST_F(ExportFaults, AFullFolderFailsWithItsReasonAndKeepsTheEarlierPdf) {
    const QString pdf = out() + QStringLiteral("/good.pdf");
    const ProgramRun first = runProgram({QStringLiteral("--export"), pdf}, work.path(), tmp(), 0);
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    const QByteArray earlier = contents(pdf);
    ASSERT_GT(earlier.size(), 16 * 1024) << "the sheet must be larger than the limit below";

    // Room for 16 KiB only: the new PDF cannot be written whole.
    const ProgramRun full = runProgram({QStringLiteral("--export"), pdf, QStringLiteral("--identifiers"), QStringLiteral("off")},
                                work.path(), tmp(), 16);
    EXPECT_EQ(full.status, 1) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains(QStringLiteral("good.pdf"))) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << full.err.toStdString();
    EXPECT_EQ(contents(pdf), earlier);
    EXPECT_EQ(filesIn(out()), QStringList{QStringLiteral("good.pdf")});
    EXPECT_TRUE(filesIn(tmp()).isEmpty()) << filesIn(tmp()).join(QLatin1Char(' ')).toStdString();
}

TEST_F(ExportFaults, ThePrintNeedsNoTemporaryFolder) {
    // A temporary folder that cannot take a file: the export goes on, as
    // the job's PDF is made in memory.
    const QString pdf = out() + QStringLiteral("/sheet.pdf");
    const ProgramRun run = runProgram({QStringLiteral("--export"), pdf}, work.path(),
                               work.filePath(QStringLiteral("no-such-folder")), 0);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(contents(pdf).startsWith("%PDF"));
    EXPECT_TRUE(contents(pdf).right(16).contains("%%EOF"));
}

// --- through the print system ------------------------------------------

class QueueFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        queue = test::temporaryQueueChosenOn(printer);
    }
    void TearDown() override { print_queue::setAfterJobCreatedHook({}); }

    SystemPrinter printer;
    std::unique_ptr<test::TemporaryQueue> queue;
};

TEST_F(QueueFaults, AQueueGoneAfterTheJobIsCreatedIsThePrintersError) {
    int created = 0;
    print_queue::setAfterJobCreatedHook([this, &created](int job) {
        created = job;
        queue->remove();
    });
    printer.setTitle(QStringLiteral("vexmira-gone-%1").arg(::getpid()));
    printer.BeginDoc();
    printer.canvas().Rectangle(0, 0, 500, 500);
    EXPECT_THROW(printer.EndDoc(), PrinterError);
    EXPECT_GT(created, 0);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.lastJobId(), 0);  // no job reported as handed on
    EXPECT_TRUE(test::waitForQueueOutput(created, 1000).isEmpty());
}

TEST_F(QueueFaults, AQueueThatLeftStaysChosenWithItsSetupWhenTheListIsReadAgain) {
    const QString name = queue->name();
    const QString letter = QPageSize(QPageSize::Letter).key();
    printer.setPaperName(letter);
    const QString paper = printer.currentPaperName();
    printer.setOrientation(Orientation::Landscape);
    ASSERT_TRUE(queue->remove());
    printer.Refresh();
    EXPECT_EQ(printer.PrinterName(), name);
    EXPECT_EQ(printer.Printers().count(name), 1);
    EXPECT_EQ(printer.Printers().constLast(), SystemPrinter::pdfPrinterName());
    EXPECT_EQ(printer.currentPaperName(), paper);
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
    // Its jobs fail with the print system's reason until another is chosen.
    printer.BeginDoc();
    printer.canvas().Rectangle(0, 0, 500, 500);
    EXPECT_THROW(printer.EndDoc(), PrinterError);
    EXPECT_FALSE(printer.Printing());
}

// The window's wait box, cancelled as soon as it shows.
class CancellingPresenter : public WaitPresenter {
  public:
    Outcome wait(const QString& waiting, const std::function<bool()>& answered,
                 std::chrono::steady_clock::time_point) override {
        ++shown;
        waitingText = waiting;
        return answered() ? Outcome::Answered : Outcome::Cancelled;
    }
    int shown = 0;
    QString waitingText;
};

// A cancel while the finished job is being sent: the print system created
// the job, the document is held back past the first moment of the wait so
// that the box shows, and the box is cancelled. A cancel is the user's
// choice, never an error. The job is dropped at the print system once the
// sending goes on: nothing prints.
TEST_F(QueueFaults, ACancelWhileTheJobIsSentDropsItAtThePrintSystem) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto created = std::make_shared<std::atomic<int>>(0);
    print_queue::setAfterJobCreatedHook([release, created](int job) {
        *created = job;
        while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    CancellingPresenter presenter;
    setWaitPresenter(&presenter);
    printer.setTitle(QStringLiteral("vexmira-cancel-sending-%1").arg(::getpid()));
    printer.BeginDoc();
    printer.canvas().Rectangle(0, 0, 500, 500);
    EXPECT_NO_THROW(printer.EndDoc()) << "a cancel is no error";
    setWaitPresenter(nullptr);
    // The wait for the sending, then the wait for its withdrawal (which the
    // held-back sending cannot end; cancelled as well).
    EXPECT_EQ(presenter.shown, 2);
    EXPECT_TRUE(presenter.waitingText.contains(queue->name())) << presenter.waitingText.toStdString();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.lastJobId(), 0);
    ASSERT_GT(created->load(), 0);
    release->store(true);
    // The sending thread goes on, sees the cancel and drops the job: it no
    // longer waits on the queue, and it never reaches the output.
    const QString job = QStringLiteral("%1-%2").arg(queue->name()).arg(created->load());
    bool ended = false;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !ended && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        QString waiting;
        ended = test::runCupsTool(QStringLiteral("lpstat"),
                                  {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"),
                                   queue->name()},
                                  &waiting) &&
                !waiting.contains(job + QLatin1Char(' '));
    }
    EXPECT_TRUE(ended) << job.toStdString() << " still waits on the queue";
    EXPECT_TRUE(test::waitForQueueOutput(created->load(), 3000).isEmpty());
}

// Presses nothing: stops the whole program with SIGTERM as the print
// reaches its first row.
class TerminatingView : public ProgressView {
  public:
    void start(const QString&) override {}
    void setProgress(int, const QString&) override { ::kill(::getpid(), SIGTERM); }
};

TEST_F(QueueFaults, StoppedInTheMiddleOfAPrintLeavesNoJobAndNoFile) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const test::ChildOutcome outcome = test::runInChild({}, [this, &tmp] {
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        test::FakeScreen screen;
        test::ScriptedDialogs dialogs;
        test::FakeShell shell;
        AppContext context(Platform{printer, screen, dialogs, shell});
        context.createProgressView = [] { return std::make_unique<TerminatingView>(); };
        printColorSamples(context);
        return QByteArrayLiteral("the print ran to its end");
    });
    EXPECT_FALSE(outcome.exitedNormally);
    EXPECT_TRUE(outcome.report.isEmpty()) << outcome.report.toStdString();
    EXPECT_TRUE(filesIn(tmp.path()).isEmpty()) << filesIn(tmp.path()).join(QLatin1Char(' ')).toStdString();
    bool asked = false;
    EXPECT_TRUE(test::queueJobIds(queue->name(), &asked).isEmpty());
    EXPECT_TRUE(asked);
}

// Stopped while the finished job is being sent, as a user's Ctrl+C or a
// session's end does: the print system has created the job and the signal
// comes before the document has gone out. The job is withdrawn (nothing
// waits in the queue, nothing reaches the output) and the program ends
// with the signal, as it would have without a handler. For each of the
// stop signals.
class StoppedWhileSending : public QueueFaults, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedWhileSending, WithdrawsTheJobAndEndsWithTheSignal) {
    if (!queue) return;
    const int signal = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString created = dir.filePath(QStringLiteral("created"));
    const test::ChildOutcome outcome = test::runInChild({}, [this, created, signal] {
        termination::install();
        print_queue::setAfterJobCreatedHook([created, signal](int job) {
            QFile file(created);
            if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(job));
            file.close();
            ::kill(::getpid(), signal);
            // The handler runs on the main thread, which waits for this one.
            for (int i = 0; i < 500 && !termination::stopRequested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        printer.setTitle(QStringLiteral("vexmira-stopped-sending-%1").arg(::getpid()));
        printer.BeginDoc();
        printer.canvas().Rectangle(0, 0, 500, 500);
        try {
            printer.EndDoc();
        } catch (const Error& error) {
            return QByteArrayLiteral("the print failed and the program went on: ") + error.message().toUtf8();
        }
        return QByteArrayLiteral("the print was handed on");
    });
    EXPECT_FALSE(outcome.exitedNormally) << outcome.report.toStdString();
    EXPECT_EQ(outcome.signal, signal);
    QFile file(created);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no job was created";
    const int job = file.readAll().toInt();
    ASSERT_GT(job, 0);
    QString waiting;
    ASSERT_TRUE(test::runCupsTool(QStringLiteral("lpstat"),
                                  {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"),
                                   queue->name()},
                                  &waiting));
    EXPECT_FALSE(waiting.contains(QStringLiteral("%1-%2 ").arg(queue->name()).arg(job))) << waiting.toStdString();
    EXPECT_TRUE(test::waitForQueueOutput(job, 3000).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedWhileSending, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace vex

#endif
