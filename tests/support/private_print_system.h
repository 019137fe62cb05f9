#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A print system of the test's own: a CUPS daemon run in the foreground
// with its configuration, spool and socket in a temporary folder, so that a
// test can stop it without touching the print system other tests share.
// It listens on a local socket only and announces nothing.
class PrivatePrintSystem {
  public:
    PrivatePrintSystem();
    // Stops the daemon if it still runs and points this process back at the
    // default print system.
    ~PrivatePrintSystem();
    PrivatePrintSystem(const PrivatePrintSystem&) = delete;
    PrivatePrintSystem& operator=(const PrivatePrintSystem&) = delete;

    // False when the daemon could not be started; errorString says why.
    bool isRunning() const { return running_; }
    QString errorString() const { return error_; }
    QString socketPath() const;

    // Makes every print-system call of this process (Qt's printer list
    // and the program's jobs alike) go to this daemon until destruction.
    void serveThisProcess();
    // Stops the daemon as a service stop does (SIGTERM) and waits for it.
    bool stop();
    // Starts it again after a stop, with the queues and jobs it kept, as a
    // service restart does; false when it does not come up.
    bool start();

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    bool running_ = false;
    bool serving_ = false;
    QString error_;
};

}  // namespace vex::test
