// The connection that carries a job's document breaks or stalls a little
// into the document (a proxy between the program and the print system
// that drops it or stops passing anything). The job is never reported as
// printed: the failure is reported with what happened, and the job is
// withdrawn, so nothing is left on the queue waiting for a document and
// nothing prints; a cancel while the connection stalls withdraws the job
// without an error, as does a stop request (SIGTERM) on the command line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QtTest/QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "platform/canvas.h"
#include "platform/error.h"
#include "printing/print_queue.h"
#include "printing/print_system_wait.h"
#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/document_proxy.h"

#if defined(Q_OS_UNIX) && defined(VEXMIRA_HAVE_CUPS)
#include <cups/cups.h>

namespace vex {
namespace {

using test::DocumentProxy;

// How far into the document the connection breaks: past the first bytes,
// short of the end of any sheet's PDF.
constexpr qsizetype kIntoTheDocument = 600;

// The jobs the print system holds for `queue`, every one, with its state.
QList<std::pair<int, ipp_jstate_t>> jobsOf(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<std::pair<int, ipp_jstate_t>> result;
    for (int i = 0; i < count; ++i) result.append({jobs[i].id, jobs[i].state});
    cupsFreeJobs(count, jobs);
    return result;
}

// Every job of `queue` withdrawn: none waits, none printed.
void expectEveryJobWithdrawn(const QString& queue) {
    const auto jobs = jobsOf(queue);
    EXPECT_FALSE(jobs.isEmpty()) << "no job reached the print system";
    for (const auto& [id, state] : jobs) EXPECT_EQ(state, IPP_JSTATE_CANCELED) << "job " << id;
}

// Cancels the wait for the job once `due` holds (the connection stalled,
// the print system finished the job), and waits out any later wait (the
// withdrawal).
class CancelOnce : public WaitPresenter {
  public:
    explicit CancelOnce(std::function<bool()> due) : due_(std::move(due)) {}
    Outcome wait(const QString&, const std::function<bool()>& answered,
                 std::chrono::steady_clock::time_point deadline) override {
        const auto left = [&] {
            return static_cast<int>(
                std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                           deadline - std::chrono::steady_clock::now())
                                           .count()));
        };
        if (!cancelled_ && QTest::qWaitFor([&] { return answered() || due_(); }, left()) && !answered()) {
            cancelled_ = true;
            return Outcome::Cancelled;
        }
        return QTest::qWaitFor(answered, left()) ? Outcome::Answered : Outcome::TimedOut;
    }
    bool cancelled() const { return cancelled_; }

  private:
    std::function<bool()> due_;
    bool cancelled_ = false;
};

enum class Then { Reported, CancelledByTheUser };

struct ConnectionCase {
    const char* name;
    DocumentProxy::Fault fault;
    Then then;
    const char* said;  // what the error says, besides the withdrawn job
};

void PrintTo(const ConnectionCase& c, std::ostream* os) { *os << c.name; }

class BrokenDocumentConnection : public ::testing::TestWithParam<ConnectionCase> {
  protected:
    void SetUp() override { queue = test::temporaryQueueForTest(SystemPrinter().Printers()); }
    void TearDown() override {
        setPrintSystemTimeLimit(std::chrono::milliseconds(0));
        setWaitPresenter(nullptr);
        print_queue::setAfterJobCreatedHook({});
    }
    std::unique_ptr<test::TemporaryQueue> queue;
};

// What one job sent through the proxy to `queue` came to: the error it
// ended with (empty when none) and the job the printer reports printed.
struct Sent {
    QString error;
    int jobId = -1;
};

// Prints `rectangles` rectangles on `queue` with the print system reached
// through `proxy`.
Sent sendThrough(const DocumentProxy& proxy, const QString& queue, int rectangles) {
    Sent sent;
    const test::PrintSystemServer through(proxy.server());
    SystemPrinter printer;
    const auto index = printer.Printers().indexOf(queue);
    EXPECT_GE(index, 0) << queue.toStdString();
    if (index < 0) return sent;
    printer.SetPrinterIndex(static_cast<int>(index));
    printer.BeginDoc();
    for (int i = 0; i < rectangles; ++i) printer.canvas().Rectangle(10 * i, 10 * i, 10 * i + 300, 10 * i + 200);
    try {
        printer.EndDoc();
    } catch (const PrinterError& e) {
        sent.error = e.message();
    }
    sent.jobId = printer.lastJobId();
    return sent;
}

TEST_P(BrokenDocumentConnection, TheJobIsWithdrawnAndNeverReportedAsPrinted) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    const ConnectionCase& c = GetParam();
    DocumentProxy proxy(c.fault, kIntoTheDocument);
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    std::atomic<int> created{0};
    print_queue::setAfterJobCreatedHook([&](int job) { created = job; });
    // A stalled connection ends at the time limit; a short one for the test.
    setPrintSystemTimeLimit(std::chrono::seconds(2));
    CancelOnce canceller([&proxy] { return proxy.faulted(); });
    if (c.then == Then::CancelledByTheUser) setWaitPresenter(&canceller);

    const Sent sent = sendThrough(proxy, queue->name(), 40);
    const QString& error = sent.error;
    const int printed = sent.jobId;
    ASSERT_TRUE(proxy.faulted()) << "the document never reached the break";
    ASSERT_GT(created.load(), 0);
    if (c.then == Then::CancelledByTheUser) {
        EXPECT_TRUE(canceller.cancelled());
        EXPECT_TRUE(error.isEmpty()) << "a cancel is no error: " << error.toStdString();
    } else {
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.said))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("ジョブ %1 は取り消しました").arg(created.load())))
            << error.toStdString();
    }
    EXPECT_EQ(printed, 0) << "reported as printed";
    expectEveryJobWithdrawn(queue->name());
}

const ConnectionCase kConnectionCases[] = {
    {"Cut", DocumentProxy::Fault::Cut, Then::Reported, "送信の途中で印刷システムとの接続が切れました"},
    {"Stalled", DocumentProxy::Fault::Stall, Then::Reported, "印刷システムが 2 秒以内に応答しませんでした"},
    {"StalledAndCancelled", DocumentProxy::Fault::Stall, Then::CancelledByTheUser, ""},
};

INSTANTIATE_TEST_SUITE_P(Ways, BrokenDocumentConnection, ::testing::ValuesIn(kConnectionCases),
                         [](const ::testing::TestParamInfo<ConnectionCase>& info) { return info.param.name; });

// Where a request to make a job starts: IPP 2.0, operation Create-Job.
const QByteArray kCreateJob("\x02\x00\x00\x05", 4);

// The connection breaks while the print system makes the job (its request
// cut short, every time it is sent): the error gives a reason, never the
// success code libcups leaves behind when no answer comes, and no job is
// made.
TEST(BrokenJobCreation, TheReasonIsNoSuccessCode) {
    const auto queue = test::temporaryQueueForTest(SystemPrinter().Printers());
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::Cut, 0, kCreateJob);
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    const Sent sent = sendThrough(proxy, queue->name(), 1);
    const QString& error = sent.error;
    EXPECT_EQ(sent.jobId, 0);
    EXPECT_TRUE(proxy.faulted());
    const QString prefix = QStringLiteral("印刷できませんでした: ");
    ASSERT_TRUE(error.startsWith(prefix)) << error.toStdString();
    const QString reason = error.mid(prefix.size()).trimmed();
    EXPECT_FALSE(reason.isEmpty());
    // Nowhere in it, not even as the library's words in parentheses.
    EXPECT_FALSE(reason.contains(QLatin1String("Success"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_FALSE(reason.contains(QLatin1String("successful-ok"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(reason, QStringLiteral("印刷システムが接続を閉じました")) << error.toStdString();
    EXPECT_TRUE(jobsOf(queue->name()).isEmpty());
}

// The print system makes the job but its answer is lost on the way: the
// job, whose number never reached the program, is found and withdrawn
// rather than left held, empty, on the queue, and the error names it.
TEST(BrokenJobCreation, AJobWhoseAnswerIsLostIsWithdrawn) {
    const auto queue = test::temporaryQueueForTest(SystemPrinter().Printers());
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::DropAnswer, 0, kCreateJob);
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    const Sent sent = sendThrough(proxy, queue->name(), 1);
    EXPECT_TRUE(proxy.faulted());
    EXPECT_EQ(sent.jobId, 0) << "reported as printed";
    const auto jobs = jobsOf(queue->name());
    ASSERT_EQ(jobs.size(), 1) << "the print system made no job: " << sent.error.toStdString();
    EXPECT_TRUE(sent.error.startsWith(QStringLiteral("印刷できませんでした: 印刷システムが接続を閉じました")))
        << sent.error.toStdString();
    EXPECT_TRUE(sent.error.contains(QStringLiteral("ジョブ %1 は取り消しました").arg(jobs.constFirst().first)))
        << sent.error.toStdString();
    expectEveryJobWithdrawn(queue->name());
}

// The whole document reaches the print system, which prints it, but its
// answer is held back on the way; the user cancels once the job has
// printed. The job cannot be withdrawn any more: the error names it as not
// withdrawn and says it may have printed, and never calls it withdrawn.
TEST(BrokenDocumentAnswer, AJobThePrintSystemFinishedIsNotCalledWithdrawn) {
    const auto queue = test::temporaryQueueForTest(SystemPrinter().Printers());
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::HoldAnswer, 0);
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    std::atomic<int> created{0};
    print_queue::setAfterJobCreatedHook([&](int job) { created = job; });
    // The cancel comes when the job has printed; the limit is only a backstop.
    setPrintSystemTimeLimit(std::chrono::seconds(60));
    const QString name = queue->name();
    CancelOnce canceller([name] {
        const auto jobs = jobsOf(name);
        return jobs.size() == 1 && jobs.constFirst().second == IPP_JSTATE_COMPLETED;
    });
    setWaitPresenter(&canceller);
    const Sent sent = sendThrough(proxy, queue->name(), 1);
    setWaitPresenter(nullptr);
    setPrintSystemTimeLimit(std::chrono::milliseconds(0));
    print_queue::setAfterJobCreatedHook({});
    ASSERT_TRUE(proxy.faulted()) << "the document's answer was never held";
    ASSERT_GT(created.load(), 0);
    ASSERT_TRUE(canceller.cancelled()) << "the print system never finished the job: " << sent.error.toStdString();
    const auto jobs = jobsOf(queue->name());
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.constFirst().second, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(sent.jobId, 0) << "reported as printed";
    EXPECT_TRUE(sent.error.contains(QStringLiteral(
        "印刷を中止しましたが、ジョブ %1 は印刷システムで既に終わっていて、取り消せませんでした (印刷されたかもしれません)")
                                        .arg(created.load())))
        << sent.error.toStdString();
    EXPECT_FALSE(sent.error.contains(QStringLiteral("取り消しました"))) << sent.error.toStdString();
}

// The same on the command line: a cut connection is one line of error and
// status 1;
// SIGTERM while the connection stalls ends the program by the signal once
// the job is withdrawn.
class BrokenDocumentConnectionOnTheCommandLine : public ::testing::Test {
  protected:
    void SetUp() override { queue = test::temporaryQueueForTest(SystemPrinter().Printers()); }

    void start(QProcess& program, const DocumentProxy& proxy) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CUPS_SERVER"), proxy.server());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VEXMIRA_BINARY),
                      {QStringLiteral("--print"), QStringLiteral("--printer"), queue->name()});
    }
    void terminateOnceFaulted(DocumentProxy& proxy);
    std::unique_ptr<test::TemporaryQueue> queue;
};

TEST_F(BrokenDocumentConnectionOnTheCommandLine, ACutIsOneLineAndStatusOne) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::Cut, kIntoTheDocument);
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    QProcess program;
    start(program, proxy);
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_TRUE(proxy.faulted());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList said =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The progress lines, then the error's one line.
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.back().startsWith(QStringLiteral("印刷できませんでした: 送信の途中で印刷システムとの接続が切れました")))
        << said.back().toStdString();
    EXPECT_TRUE(said.back().contains(QStringLiteral("は取り消しました"))) << said.back().toStdString();
    expectEveryJobWithdrawn(queue->name());
}

// A stop request (SIGTERM) once the proxy's fault has come: the program
// ends by the signal, and only after the job is withdrawn.
void BrokenDocumentConnectionOnTheCommandLine::terminateOnceFaulted(DocumentProxy& proxy) {
    ASSERT_TRUE(proxy.isListening()) << proxy.errorString().toStdString();
    QProcess program;
    start(program, proxy);
    ASSERT_TRUE(QTest::qWaitFor([&] { return proxy.faulted() || program.state() == QProcess::NotRunning; }, 60000));
    ASSERT_TRUE(proxy.faulted()) << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    expectEveryJobWithdrawn(queue->name());
}

// While the print system's answer to the making of the job is held back:
// the job it made, whose number never came, is withdrawn.
TEST_F(BrokenDocumentConnectionOnTheCommandLine, TerminatedWhileTheJobIsMadeWithdrawsIt) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::HoldAnswer, 0, kCreateJob);
    terminateOnceFaulted(proxy);
}

TEST_F(BrokenDocumentConnectionOnTheCommandLine, TerminatedWhileStalledWithdrawsTheJob) {
    if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
    DocumentProxy proxy(DocumentProxy::Fault::Stall, kIntoTheDocument);
    terminateOnceFaulted(proxy);
}

}  // namespace
}  // namespace vex

#endif
