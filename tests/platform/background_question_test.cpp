// A question asked on a thread of its own: its answer, or its error's
// text, comes on the event loop's thread while the receiver lives, and is
// dropped once the receiver is gone.
#include "platform/background_question.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <future>
#include <memory>
#include <stdexcept>

namespace vex {
namespace {

struct Delivered {
    bool called = false;
    std::optional<int> answer;
    QString error;
    QThread* thread = nullptr;
};

// The answer's handler, which holds `held` until every copy of it is gone:
// then the delivery has been run or dropped.
std::function<void(const std::optional<int>&, const QString&)> handler(const std::shared_ptr<Delivered>& delivered,
                                                                          const std::shared_ptr<int>& held) {
    return [delivered, held](const std::optional<int>& answer, const QString& error) {
        delivered->called = true;
        delivered->answer = answer;
        delivered->error = error;
        delivered->thread = QThread::currentThread();
    };
}

TEST(BackgroundQuestion, TheAnswerAndTheErrorComeOnTheEventLoopsThread) {
    QObject receiver;
    auto answered = std::make_shared<Delivered>();
    askInBackground<int>(&receiver, [] { return 42; }, handler(answered, std::make_shared<int>()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->called; }, 10000));
    EXPECT_EQ(answered->answer, 42);
    EXPECT_TRUE(answered->error.isEmpty());
    EXPECT_EQ(answered->thread, QCoreApplication::instance()->thread());

    auto failed = std::make_shared<Delivered>();
    askInBackground<int>(
        &receiver, []() -> int { throw std::runtime_error("the printer refused"); },
        handler(failed, std::make_shared<int>()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed->called; }, 10000));
    EXPECT_FALSE(failed->answer);
    EXPECT_TRUE(failed->error.contains(QStringLiteral("the printer refused"))) << failed->error.toStdString();
}

TEST(BackgroundQuestion, AnAnswerForAReceiverThatIsGoneIsDropped) {
    auto receiver = std::make_unique<QObject>();
    auto delivered = std::make_shared<Delivered>();
    auto held = std::make_shared<int>();
    std::promise<void> release;
    askInBackground<int>(
        receiver.get(),
        [go = release.get_future().share()] {
            go.wait();
            return 7;
        },
        handler(delivered, held));
    receiver.reset();
    release.set_value();
    // Every copy of the handler gone: the delivery has been through the
    // event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.use_count() == 1; }, 10000));
    EXPECT_FALSE(delivered->called);
}

}  // namespace
}  // namespace vex
