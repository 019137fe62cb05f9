/*
 * A watcher thread sleeps until the deadline or until the destructor sets done_, and shuts the
 * socket down only in the first case.
 */
#include "printing/cups/connection_deadline.h"

#include <sys/socket.h>

#include <system_error>

namespace vex::print_queue {

ConnectionDeadline::ConnectionDeadline(int socket, std::chrono::steady_clock::time_point deadline) {
    const auto watch = [this, socket, deadline] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_until(lock, deadline, [this] { return done_; })) return;
        // Set before the shutdown, so a reader woken by it already finds passed() true.
        passed_ = true;
        ::shutdown(socket, SHUT_RDWR);
    };
    try {
        watcher_ = std::thread(watch);
    } catch (const std::system_error&) {
        // No thread to be had: the connection keeps libcups's own waits.
    }
}

ConnectionDeadline::~ConnectionDeadline() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_all();
    // Not joinable when the thread could not be started.
    if (watcher_.joinable()) watcher_.join();
}

}  // namespace vex::print_queue
