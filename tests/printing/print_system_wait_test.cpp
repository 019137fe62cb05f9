#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/error.h"
#include "printing/print_system_wait.h"

namespace vex {
namespace {

using namespace std::chrono_literals;

// A presenter that ends the wait as the test says, counting its calls.
class ScriptedPresenter : public WaitPresenter {
  public:
    explicit ScriptedPresenter(Outcome giveUp) : giveUp_(giveUp) {}
    Outcome wait(const QString& waiting, const std::function<bool()>& answered,
                 std::chrono::steady_clock::time_point) override {
        ++calls;
        shown = waiting;
        return answered() ? Outcome::Answered : giveUp_;
    }
    int calls = 0;
    QString shown;

  private:
    Outcome giveUp_;
};

class PrintSystemWaitTest : public ::testing::Test {
  protected:
    void TearDown() override {
        setPrintSystemTimeLimit(0ms);
        setWaitPresenter(nullptr);
        // The questions left behind may still be sleeping; they own what
        // they use, so the test need not wait for them.
    }
};

TEST_F(PrintSystemWaitTest, AnAnswerOrTheQuestionsOwnErrorComesBack) {
    EXPECT_EQ(askPrintSystem<int>(QStringLiteral("VexIPP"), [] { return 42; }), 42);
    try {
        askPrintSystem<int>(QStringLiteral("VexIPP"), []() -> int { throw PrinterError(QStringLiteral("拒否")); });
        ADD_FAILURE() << "no error";
    } catch (const PrinterError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("拒否"));
    }
}

// A question that never ends in time: the command line's wait ends at the
// limit with a message naming the printer; the window's presenter is asked
// only after the first moment, and its cancel is an error of its own.
TEST_F(PrintSystemWaitTest, TheLimitOrACancelEndsTheWaitNamingThePrinter) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    const auto slow = [release] {
        while (!release->load()) std::this_thread::sleep_for(5ms);
        return 1;
    };
    setPrintSystemTimeLimit(200ms);
    const auto start = std::chrono::steady_clock::now();
    try {
        askPrintSystem<int>(QStringLiteral("VexSilent"), slow);
        ADD_FAILURE() << "no error";
    } catch (const PrinterError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("VexSilent が "))) << error.message().toStdString();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    setPrintSystemTimeLimit(2000ms);
    ScriptedPresenter cancelling(WaitPresenter::Outcome::Cancelled);
    setWaitPresenter(&cancelling);
    try {
        askPrintSystem<int>(QStringLiteral("VexSilent"), slow, QStringLiteral("送っています"));
        ADD_FAILURE() << "no error";
    } catch (const PrinterError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("VexSilent: "))) << error.message().toStdString();
    }
    EXPECT_EQ(cancelling.calls, 1);
    EXPECT_EQ(cancelling.shown, QStringLiteral("送っています"));

    // A quick answer never shows the presenter.
    EXPECT_EQ(askPrintSystem<int>(QStringLiteral("VexIPP"), [] { return 7; }), 7);
    EXPECT_EQ(cancelling.calls, 1);
    release->store(true);
}

}  // namespace
}  // namespace vex
