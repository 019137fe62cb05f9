#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "platform/error.h"
#include "printing/print_queue.h"
#include "printing/system_printer.h"
#include "support/child_process.h"

#include "support/cups_admin.h"
#include "support/print_fault_window.h"
#include "support/print_queue_output.h"
#include "support/private_print_system.h"

namespace vex {
namespace {

using test::PrintedSheet;

using test::SheetCase;

// A print system of the test's own with one queue, its default, serving
// this process (and the children it starts).
template <typename Case>
class OnAPrivatePrintSystem : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        if (!system.isRunning())
            return test::printSystemMissing("no private print system: " +
                                            system.errorString().toStdString());
        queue = std::make_unique<test::TemporaryQueue>(system.socketPath());
        ASSERT_TRUE(queue->isValid()) << queue->errorString().toStdString();
        ASSERT_TRUE(test::runCupsTool(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-h"), system.socketPath(), QStringLiteral("-d"), queue->name()}));
        system.serveThisProcess();
    }

    test::PrivatePrintSystem system;
    std::unique_ptr<test::TemporaryQueue> queue;
};

// The window starts on the queue of a print system of the test's own,
// which then stops before the print: the print fails with the print
// system's error, which the window reports, and the program goes on.
class PrintSystemStopped : public OnAPrivatePrintSystem<SheetCase> {};

TEST_P(PrintSystemStopped, PrintIsReportedAndTheProgramGoesOn) {
    const SheetCase& c = GetParam();
    test::TemporaryFilesFolder temporary;
    test::PrintFaultWindow app;
    // Start-up chose the private system's default queue.
    ASSERT_EQ(app.printer.PrinterName(), queue->name());
    app.turnTo(c.orientation);
    ASSERT_TRUE(app.dialogs.errors.empty()) << app.dialogs.errors.front().text.toStdString();

    ASSERT_TRUE(system.stop());
    app.print(c.sheet);

    ASSERT_NO_FATAL_FAILURE(test::expectRefusedPrintReported(app, c.orientation, temporary));

    // The program goes on: the same sheet prints on the built-in PDF printer.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("after.pdf"));
    app.choosePrinter(SystemPrinter::pdfPrinterName());
    app.turnTo(c.orientation);
    app.dialogs.saveNames.push_back(pdf);
    app.print(c.sheet);
    EXPECT_EQ(app.dialogs.errors.size(), 1u);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(app.printer.orientation(), c.orientation);
    EXPECT_TRUE(app.idle());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintSystemStopped,
    ::testing::ValuesIn(test::kFaultSheets),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

// The print system goes away once it has created the job, before the
// document has gone out (a service restart, a crash), and comes back at
// once, a moment later or not at all. The job is a program's of its own
// (a child process), held by its hook until the test has stopped the
// daemon: its document then meets a broken connection. The error says the
// print system went away; a job the print system brought back with it is
// withdrawn, so nothing is left waiting in the queue; one that cannot be
// withdrawn is named as possibly left.
enum class Back { AtOnce, AfterASecond, Never };

struct LossCase {
    const char* name;
    Back back;
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class PrintSystemLostMidDocument : public OnAPrivatePrintSystem<LossCase> {
  protected:
    QStringList waitingJobs() {
        QString out;
        EXPECT_TRUE(test::runCupsTool(QStringLiteral("lpstat"),
                                      {QStringLiteral("-h"), system.socketPath(), QStringLiteral("-W"),
                                       QStringLiteral("not-completed"), QStringLiteral("-o"), queue->name()},
                                      &out));
        return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_P(PrintSystemLostMidDocument, TheJobIsWithdrawnWhenItComesBackAndTheErrorSaysWhy) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    const LossCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString created = dir.filePath(QStringLiteral("created"));
    const QString go = dir.filePath(QStringLiteral("go"));

    SystemPrinter printer;
    ASSERT_GE(printer.Printers().indexOf(queue->name()), 0);
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(queue->name())));

    test::ChildOutcome outcome;
    std::thread child([&] {
        outcome = test::runInChild({}, [&] {
            print_queue::setAfterJobCreatedHook([&](int job) {
                QFile file(created);
                if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(job));
                file.close();
                while (!QFileInfo::exists(go)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            });
            printer.BeginDoc();
            printer.canvas().Rectangle(0, 0, 500, 500);
            try {
                printer.EndDoc();
            } catch (const PrinterError& error) {
                return error.message().toUtf8();
            }
            return QByteArrayLiteral("the print was handed on");
        });
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!QFileInfo::exists(created) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    bool stopped = false;
    bool started = true;
    if (QFileInfo::exists(created)) {
        stopped = system.stop();
        if (c.back == Back::AtOnce) started = system.start();
        QFile(go).open(QIODevice::WriteOnly);
        if (c.back == Back::AfterASecond) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            started = system.start();
        }
    } else {
        QFile(go).open(QIODevice::WriteOnly);
    }
    child.join();
    ASSERT_TRUE(QFileInfo::exists(created)) << "no job was created";
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(started) << system.errorString().toStdString();
    QFile file(created);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const int job = file.readAll().toInt();
    ASSERT_GT(job, 0);

    ASSERT_TRUE(outcome.exitedNormally);
    const QString message = QString::fromUtf8(outcome.report);
    EXPECT_TRUE(message.contains(QStringLiteral("印刷システムとの接続が切れました"))) << message.toStdString();
    if (c.back == Back::Never) {
        EXPECT_TRUE(message.contains(QStringLiteral("ジョブ %1 を取り消せませんでした").arg(job)))
            << message.toStdString();
        // It is: back later, the print system still holds the job.
        ASSERT_TRUE(system.start()) << system.errorString().toStdString();
        EXPECT_TRUE(waitingJobs().join(QLatin1Char('\n')).contains(QStringLiteral("%1-%2 ").arg(queue->name()).arg(job)))
            << waitingJobs().join(QLatin1Char('\n')).toStdString();
    } else {
        EXPECT_TRUE(message.contains(QStringLiteral("ジョブ %1 は取り消しました").arg(job))) << message.toStdString();
        EXPECT_TRUE(waitingJobs().isEmpty()) << waitingJobs().join(QLatin1Char('\n')).toStdString();
    }
}

const LossCase kLossCases[] = {
    {"BackAtOnce", Back::AtOnce},
    {"BackAfterASecond", Back::AfterASecond},
    {"NeverBack", Back::Never},
};

INSTANTIATE_TEST_SUITE_P(Ways, PrintSystemLostMidDocument, ::testing::ValuesIn(kLossCases),
                         [](const ::testing::TestParamInfo<LossCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vex
