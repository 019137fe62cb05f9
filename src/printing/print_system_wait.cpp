#include "printing/print_system_wait.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/error.h"
#include "platform/sentences.h"
#include "platform/termination.h"

namespace vex {

namespace {

constexpr std::chrono::milliseconds kUsualLimit{15000};
constexpr std::chrono::milliseconds kQuietWait{300};
// After a stop request, the time a question has left to withdraw its job
// before the wait ends, and how often a blocked wait looks for one.
constexpr std::chrono::milliseconds kStopGrace{3000};
constexpr std::chrono::milliseconds kLookForStop{50};

std::atomic<WaitPresenter*> presenter{nullptr};
std::atomic<long long> limitMs{0};

// What the asking thread and the question's thread share; the question's
// thread keeps it alive when the asker has given up.
struct Asking {
    std::mutex mutex;
    std::condition_variable answeredCondition;
    bool answered = false;
    std::exception_ptr error;
};

// The end of a wait: the time limit, or soon after a stop request, which
// leaves the question only a moment to withdraw its job.
class WaitEnd {
  public:
    explicit WaitEnd(std::chrono::steady_clock::time_point limit) : limit_(limit) {}
    std::chrono::steady_clock::time_point at() {
        if (!stopSeen_ && termination::stopRequested())
            stopSeen_ = std::chrono::steady_clock::now();
        return stopSeen_ ? std::min(limit_, *stopSeen_ + kStopGrace) : limit_;
    }
    bool passed() { return std::chrono::steady_clock::now() >= at(); }

  private:
    std::chrono::steady_clock::time_point limit_;
    std::optional<std::chrono::steady_clock::time_point> stopSeen_;
};

WaitPresenter::Outcome blockUntil(Asking& asking, WaitEnd& end,
                                  std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(asking.mutex);
    while (!asking.answered) {
        const auto now = std::chrono::steady_clock::now();
        const auto stop = std::min(until, end.at());
        if (now >= stop) return WaitPresenter::Outcome::TimedOut;
        asking.answeredCondition.wait_until(lock, std::min(stop, now + kLookForStop));
    }
    return WaitPresenter::Outcome::Answered;
}

}  // namespace

WaitPresenter* setWaitPresenter(WaitPresenter* next) { return presenter.exchange(next); }

std::chrono::milliseconds printSystemTimeLimit() {
    const long long ms = limitMs.load();
    return ms > 0 ? std::chrono::milliseconds(ms) : kUsualLimit;
}

void setPrintSystemTimeLimit(std::chrono::milliseconds limit) { limitMs = limit.count(); }

namespace {

// Asks `question` on a thread of its own. `stop`, when given, is the
// question's own: set when the user cancels or the wait gives up, and
// the question's end is then still waited for, until `grace` after the
// limit.
void ask(const QString& printer, const std::function<void()>& question, const QString& waiting,
         const std::shared_ptr<std::atomic<bool>>& stop, std::chrono::milliseconds grace) {
    auto asking = std::make_shared<Asking>();
    try {
        std::thread([asking, question] {
            std::exception_ptr error;
            try {
                question();
            } catch (...) {
                error = std::current_exception();
            }
            {
                const std::lock_guard lock(asking->mutex);
                asking->error = error;
                asking->answered = true;
            }
            asking->answeredCondition.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): ask here, as a program
        // without threads would.
        question();
        return;
    }
    const auto limit = printSystemTimeLimit();
    const auto deadline = std::chrono::steady_clock::now() + limit + grace;
    WaitEnd end(deadline);
    WaitPresenter* shown = presenter.load();
    const auto waitFor = [&](const QString& text, std::chrono::steady_clock::time_point until) {
        return shown ? shown->wait(text,
                                   [asking, &end, until] {
                                       const std::lock_guard lock(asking->mutex);
                                       return asking->answered || end.passed() ||
                                              std::chrono::steady_clock::now() >= until;
                                   },
                                   std::min(deadline, until))
                     : blockUntil(*asking, end, std::min(deadline, until));
    };
    // Most answers come within a moment: waited for without showing
    // anything (and woken the instant the answer is there).
    WaitPresenter::Outcome outcome =
        blockUntil(*asking, end, std::chrono::steady_clock::now() + kQuietWait);
    if (outcome != WaitPresenter::Outcome::Answered)
        outcome = waitFor(waiting.isEmpty() ? nameThen(printer, QStringLiteral("の応答を待っています…")) : waiting,
                          deadline);
    const bool cancelled = outcome == WaitPresenter::Outcome::Cancelled;
    if (stop && cancelled) {
        // The question withdraws what it has begun and ends, within the
        // grace; its end says whether that worked.
        *stop = true;
        outcome = waitFor(nameThen(printer, QStringLiteral("への印刷を取り消しています…")),
                          std::chrono::steady_clock::now() + grace);
    }
    const std::lock_guard lock(asking->mutex);
    if (asking->answered) {
        if (asking->error) std::rethrow_exception(asking->error);
        return;
    }
    // Left to itself, the question gives up as well.
    if (stop) *stop = true;
    if (cancelled) {
        throw CancelledWait(QStringLiteral("%1: 待つのをやめました").arg(printer));
    }
    throw PrinterError(nameThen(printer, QStringLiteral("が %1 秒以内に応答しませんでした")
                                             .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count())));
}

}  // namespace

void askPrintSystem(const QString& printer, const std::function<void()>& question, const QString& waiting) {
    ask(printer, question, waiting, nullptr, std::chrono::milliseconds(0));
}

void askPrintSystemToTheEnd(const QString& printer, const std::function<void()>& question,
                            const std::shared_ptr<std::atomic<bool>>& stop, std::chrono::milliseconds grace,
                            const QString& waiting) {
    ask(printer, question, waiting, stop, grace);
}

}  // namespace vex
