/*
 * Waits for an answer in two stages, both on a nested event loop that polls the caller's
 * `answered` until it holds or the deadline passes. The first stage is short and shows nothing;
 * only a wait that outlasts it gets a box with a cancel button. The caller's test runs many times
 * over, so it must be quick and bear repeating.
 */
#include "platform/qt_wait_presenter.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include "platform/modal_parent.h"

namespace vex {

namespace {

constexpr std::chrono::milliseconds kQuietWait{300};
constexpr int kPollMs = 15;

// Runs the event loop until `done` says so, checking every few
// milliseconds.
void runUntil(const std::function<bool()>& done, QEventLoop::ProcessEventsFlags flags) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start();
    // Tested once before the loop starts, so that a condition already met does not cost a poll
    // interval.
    if (!done()) loop.exec(flags);
}

}  // namespace

WaitPresenter::Outcome QtWaitPresenter::wait(const QString& waiting, const std::function<bool()>& answered,
                                             std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    const auto passed = [&] { return Clock::now() >= deadline; };
    // A short wait without a box, and without the user's input reaching a
    // window that is in the middle of a command.
    const auto quietEnd = std::min(deadline, Clock::now() + kQuietWait);
    // With a deadline 100 ms away this stage ends at the deadline and no box appears; with one 5 s
    // away the box comes after 300 ms.
    runUntil([&] { return answered() || Clock::now() >= quietEnd; }, QEventLoop::ExcludeUserInputEvents);
    if (answered()) return Outcome::Answered;
    if (passed()) return Outcome::TimedOut;

    QProgressDialog box(waiting, QStringLiteral("キャンセル(&C)"), 0, 0,
                        modalParent(QApplication::activeWindow()));
    box.setObjectName(QStringLiteral("PrintSystemWait"));
    box.setWindowTitle(QStringLiteral("お待ちください"));
    box.setWindowModality(Qt::ApplicationModal);
    // By default the dialog would hold itself back for some seconds more.
    box.setMinimumDuration(0);
    box.setAutoReset(false);
    box.setAutoClose(false);
    bool cancelled = false;
    QObject::connect(&box, &QProgressDialog::canceled, &box, [&] { cancelled = true; });
    box.show();
    runUntil([&] { return cancelled || answered() || passed(); }, QEventLoop::AllEvents);
    // The answer is looked at first: one that arrives together with a cancel or the deadline still
    // counts.
    if (answered()) return Outcome::Answered;
    return cancelled ? Outcome::Cancelled : Outcome::TimedOut;
}

}  // namespace vex
