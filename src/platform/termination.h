#pragma once

#include <QString>
#include <atomic>

namespace vex {

// How the program ends when the system stops it, and what it leaves behind.
//
// A stop request (SIGTERM, SIGINT or SIGHUP on POSIX systems) removes every
// temporary file the program is writing at that moment, then ends the
// program with that signal as it would have ended without a handler (a
// shell sees status 128 + the signal's number). While a print job is being
// handed to the print system the end waits until the job is withdrawn
// (see WithdrawnWhenStopped). A write past the file size
// limit fails with the system's reason (EFBIG) through the usual error path
// instead of ending the program (SIGXFSZ is ignored).
//
// The system-specific parts live in platform/linux and platform/other.
namespace termination {

// Installs the handling above. Once, early in the program, before any
// thread is started; the tests call it in the child processes that stand
// for the program.
void install();

// Ends the program at once with exit status 1 after removing the files
// registered below, for a failure that cannot be unwound (`line` goes to
// standard error first). Only async-signal-safe calls are made.
[[noreturn]] void endAfterFailure(const char* line);

// While alive, the file `name` is removed when the program is stopped.
// Registered before the file is created and released once it has been
// moved into place or removed, so there is no moment at which a stop could
// leave it behind. A handful may be registered at once (the written file,
// the backup's link); a name that does not fit is simply not registered.
class RemovedWhenStopped {
  public:
    RemovedWhenStopped() = default;
    explicit RemovedWhenStopped(const QString& name) { reset(name); }
    ~RemovedWhenStopped() { release(); }
    RemovedWhenStopped(const RemovedWhenStopped&) = delete;
    RemovedWhenStopped& operator=(const RemovedWhenStopped&) = delete;

    // Registers `name` in place of whatever was registered here.
    void reset(const QString& name);
    // No longer removed when stopped.
    void release();

  private:
    int slot_ = -1;
};

// While alive, a stop request does not end the program at once: it sets
// `withdraw`, which the sending of a print job watches (it then cancels
// the job at the print system), and the program ends with that signal when
// this object goes, once the sending has given up. A second stop request
// ends the program at once. One at a time; a nested one is ignored.
class WithdrawnWhenStopped {
  public:
    explicit WithdrawnWhenStopped(std::atomic<bool>* withdraw);
    // Ends the program when a stop request came meanwhile.
    ~WithdrawnWhenStopped();
    WithdrawnWhenStopped(const WithdrawnWhenStopped&) = delete;
    WithdrawnWhenStopped& operator=(const WithdrawnWhenStopped&) = delete;

  private:
    bool registered_ = false;
};

// True while a stop request waits for a job to be withdrawn: waits for the
// print system then end early.
bool stopRequested();

}  // namespace termination

}  // namespace vex
