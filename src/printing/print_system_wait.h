#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/error.h"

namespace vex {

// Questions to the print system that can wait on the network (a printer's
// facts, a printer found on the network whose temporary queue the print
// system makes, a print system that accepts but never answers) run on a
// thread of their own, under a time limit. The asking thread waits through
// a presenter: the command line simply blocks; the window, once a moment
// has passed without an answer, shows that it is waiting and lets the user
// cancel, and stays responsive meanwhile.
class WaitPresenter {
public:
    enum class Outcome { Answered, TimedOut, Cancelled };
    virtual ~WaitPresenter() = default;
    // Waits until `answered` returns true, the deadline passes or the user
    // cancels. `waiting` says what is waited for, as a sentence.
    virtual Outcome wait(const QString& waiting, const std::function<bool()>& answered,
                         std::chrono::steady_clock::time_point deadline) = 0;
};

// The user cancelled a wait, or a job that the user cancelled was
// withdrawn: the user's choice, which ends the command without an error
// report where a job is concerned.
class CancelledWait : public PrinterError {
  public:
    using PrinterError::PrinterError;
};

// The presenter used from now on (nothing: block); the previous one.
WaitPresenter* setWaitPresenter(WaitPresenter* presenter);

// The time a single question to the print system may take.
std::chrono::milliseconds printSystemTimeLimit();
// For tests: another limit (zero: back to the usual one).
void setPrintSystemTimeLimit(std::chrono::milliseconds limit);

// Runs `question` on a thread of its own and waits for its end. Throws
// PrinterError naming `printer` when the time limit passes or the user
// cancels the wait (the question is then left to end on its own, its
// answer dropped), and the question's own error when it throws. Where no
// thread can be started the question runs on the calling thread.
// `question` must own everything it uses (capture by value): it can
// outlive this call.
// `waiting` is what the window shows meanwhile (empty: that `printer` is
// waited for).
void askPrintSystem(const QString& printer, const std::function<void()>& question,
                    const QString& waiting = {});

// The same for a question that watches `stop` and gives up soon after it
// is set, withdrawing what it has begun (a print job being sent), and
// that keeps to the time limit itself. A cancel by the user sets `stop`
// and the wait goes on until the question has ended, so that its own end
// is what is reported (CancelledWait when it withdrew its job); the wait
// gives up only `grace` after the limit. The question must own `stop`
// as it owns everything else.
void askPrintSystemToTheEnd(const QString& printer, const std::function<void()>& question,
                            const std::shared_ptr<std::atomic<bool>>& stop, std::chrono::milliseconds grace,
                            const QString& waiting = {});

// The same for a question with an answer.
template <typename T>
T askPrintSystem(const QString& printer, std::function<T()> question, const QString& waiting = {}) {
    auto answer = std::make_shared<std::optional<T>>();
    askPrintSystem(printer, [answer, question = std::move(question)] { *answer = question(); }, waiting);
    return std::move(**answer);
}

template <typename T>
T askPrintSystemToTheEnd(const QString& printer, std::function<T()> question,
                         const std::shared_ptr<std::atomic<bool>>& stop, std::chrono::milliseconds grace,
                         const QString& waiting = {}) {
    auto answer = std::make_shared<std::optional<T>>();
    askPrintSystemToTheEnd(printer, [answer, question = std::move(question)] { *answer = question(); }, stop, grace,
                           waiting);
    return std::move(**answer);
}

}  // namespace vex
