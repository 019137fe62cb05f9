#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vex::print_queue {

// Ends every wait on a connection at a deadline: the socket is shut down
// then, so that a peer that stops answering, or drips its answer a byte at
// a time, cannot hold the reading thread past it (libcups's own time-outs
// only count waits that bring nothing). Destroy it before the connection is
// closed, so that it never touches a socket number used again.
class ConnectionDeadline {
  public:
    ConnectionDeadline(int socket, std::chrono::steady_clock::time_point deadline);
    ~ConnectionDeadline();
    ConnectionDeadline(const ConnectionDeadline&) = delete;
    ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

    // Whether the deadline passed and the socket was shut down.
    bool passed() const { return passed_; }

  private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> passed_{false};
    std::thread watcher_;
};

}  // namespace vex::print_queue
