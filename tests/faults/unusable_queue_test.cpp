#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "platform/error_report.h"
#include "support/cups_admin.h"
#include "support/print_fault_window.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

using test::PrintedSheet;

// What happens to the chosen queue after the program has started.
enum class QueueFault { RejectsJobs, Deleted };

struct QueueCase {
    const char* name;
    QueueFault fault;
    PrintedSheet sheet;
    Orientation orientation;  // chosen by the user before the print
};

// Failure messages name the case.
void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

bool breakQueue(test::TemporaryQueue& queue, QueueFault fault) {
    return fault == QueueFault::RejectsJobs ? queue.rejectJobs() : queue.remove();
}

// A temporary queue on the shared print system, made unusable while the
// program runs.
class QueueOnTheSharedSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        queue = test::temporaryQueueForTest(SystemPrinter().Printers());
    }

    std::unique_ptr<test::TemporaryQueue> queue;
};

class UnusableQueue : public QueueOnTheSharedSystem,
                      public ::testing::WithParamInterface<QueueCase> {};

TEST_P(UnusableQueue, PrintIsReportedAndTheProgramGoesOn) {
    const QueueCase& c = GetParam();
    test::TemporaryFilesFolder temporary;
    test::PrintFaultWindow app;
    app.choosePrinter(queue->name());
    ASSERT_EQ(app.printer.PrinterName(), queue->name());
    app.turnTo(c.orientation);
    ASSERT_TRUE(app.dialogs.errors.empty()) << app.dialogs.errors.front().text.toStdString();

    ASSERT_TRUE(breakQueue(*queue, c.fault)) << queue->errorString().toStdString();
    app.print(c.sheet);

    ASSERT_NO_FATAL_FAILURE(test::expectRefusedPrintReported(app, c.orientation, temporary));
    if (c.fault == QueueFault::RejectsJobs) {
        bool asked = false;
        EXPECT_TRUE(test::queueJobIds(queue->name(), &asked).isEmpty());
        EXPECT_TRUE(asked);
    }

    // The program goes on: the same print on the test queue arrives.
    app.choosePrinter(test::testQueueName());
    app.turnTo(c.orientation);
    app.print(c.sheet);
    EXPECT_EQ(app.dialogs.errors.size(), 1u);
    EXPECT_EQ(app.printer.orientation(), c.orientation);
    ASSERT_GT(app.printer.lastJobId(), 0);
    const QString output = test::waitForQueueOutput(app.printer.lastJobId(), 30000);
    EXPECT_FALSE(output.isEmpty()) << "job " << app.printer.lastJobId() << " did not arrive";
    QFile::remove(output);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnusableQueue,
    ::testing::Values(QueueCase{"RejectingColorSamples", QueueFault::RejectsJobs,
                                PrintedSheet::ColorSamples, Orientation::Portrait},
                      QueueCase{"RejectingPrintArea", QueueFault::RejectsJobs,
                                PrintedSheet::PrintArea, Orientation::Landscape},
                      QueueCase{"DeletedColorSamples", QueueFault::Deleted,
                                PrintedSheet::ColorSamples, Orientation::Portrait},
                      QueueCase{"DeletedPrintArea", QueueFault::Deleted, PrintedSheet::PrintArea,
                                Orientation::Landscape}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

// On the command line a queue that refuses jobs ends the print with the
// error report's text and status 1.
TEST_F(QueueOnTheSharedSystem, CommandLinePrintOnARejectingQueueFailsWithStatusOne) {
    ASSERT_TRUE(queue->rejectJobs()) << queue->errorString().toStdString();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VEXMIRA_BINARY),
                  {QStringLiteral("--print"), QStringLiteral("--printer"), queue->name()});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList said = QString::fromUtf8(program.readAllStandardError())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.back().startsWith(QStringLiteral("印刷できませんでした: ")))
        << said.back().toStdString();
    // The error report's own form (ended once), with the print system's
    // reason in Japanese and its own words beside it.
    EXPECT_EQ(said.back(), errorReportText(said.back()));
    EXPECT_TRUE(said.back().contains(QStringLiteral("ジョブを受け付けていません"))) << said.back().toStdString();
    bool asked = false;
    EXPECT_TRUE(test::queueJobIds(queue->name(), &asked).isEmpty());
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace vex
