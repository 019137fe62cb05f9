// Stop signals on POSIX systems: the handler removes the temporary files
// registered at that moment and ends the program with the same signal. It
// makes only async-signal-safe calls (unlink, sigaction, raise, write).
#include <QFile>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "platform/termination.h"

namespace vex::termination {

namespace {

// The files to remove, each slot free, being filled, or armed. The path is
// written before the slot is armed and only read while it is armed.
enum SlotState : int { kFree = 0, kFilling = 1, kArmed = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    char path[4096];
};

std::array<Slot, 8> slots;

// The handler runs on the main thread, the only one that registers files:
// a signal that reaches another thread is passed on to it.
pthread_t mainThread;

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The job being sent (its withdraw flag) and a stop request that waits for
// it; both lock-free, so the handler may touch them.
std::atomic<std::atomic<bool>*> withdrawing{nullptr};
std::atomic<int> pendingStop{0};
static_assert(std::atomic<std::atomic<bool>*>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

void removeRegistered() {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == kArmed) ::unlink(slot.path);
    }
}

// Removes the registered files and ends the program with `signal` as its
// default action does. In the handler the signal stays pending while it
// runs and ends the program as soon as it returns.
void endWithSignal(int signal) {
    removeRegistered();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

extern "C" void onStopSignal(int signal) {
    const int savedErrno = errno;
    if (!pthread_equal(pthread_self(), mainThread)) {
        pthread_kill(mainThread, signal);
        errno = savedErrno;
        return;
    }
    // A job being sent is withdrawn first: the sending sees the flag,
    // cancels the job and gives up, and the program then ends.
    std::atomic<bool>* withdraw = withdrawing.load();
    int none = 0;
    if (withdraw && pendingStop.compare_exchange_strong(none, signal)) {
        withdraw->store(true);
        errno = savedErrno;
        return;
    }
    endWithSignal(signal);
    errno = savedErrno;
}

}  // namespace

void install() {
    mainThread = pthread_self();
    // A write past the file size limit then fails with EFBIG like a full
    // disk, reported with the name and the reason.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    for (const int signal : kStopSignals) sigaddset(&stop.sa_mask, signal);
    stop.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals) {
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        // A signal ignored by whoever started the program (nohup, a
        // background job of a script) stays ignored.
        if (before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &stop, nullptr);
    }
}

void endAfterFailure(const char* line) {
    removeRegistered();
    const std::size_t length = std::strlen(line);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t written = ::write(STDERR_FILENO, line + done, length - done);
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    if (length > 0 && line[length - 1] != '\n') (void)!::write(STDERR_FILENO, "\n", 1);
    ::_exit(1);
}

WithdrawnWhenStopped::WithdrawnWhenStopped(std::atomic<bool>* withdraw) {
    std::atomic<bool>* none = nullptr;
    registered_ = withdraw && withdrawing.compare_exchange_strong(none, withdraw);
}

WithdrawnWhenStopped::~WithdrawnWhenStopped() {
    if (!registered_) return;
    withdrawing.store(nullptr);
    // A request that came after this point has ended the program already.
    if (const int signal = pendingStop.exchange(0)) endWithSignal(signal);
}

bool stopRequested() { return pendingStop.load() != 0; }

void RemovedWhenStopped::reset(const QString& name) {
    release();
    const QByteArray path = QFile::encodeName(name);
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof slots[0].path) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire))
            continue;
        std::memcpy(slots[i].path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        slots[i].state.store(kArmed, std::memory_order_release);
        slot_ = static_cast<int>(i);
        return;
    }
}

void RemovedWhenStopped::release() {
    if (slot_ < 0) return;
    slots[static_cast<std::size_t>(slot_)].state.store(kFree, std::memory_order_release);
    slot_ = -1;
}

}  // namespace vex::termination
