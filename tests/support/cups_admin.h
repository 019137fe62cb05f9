#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace vex {
class SystemPrinter;
}

namespace vex::test {

// The print system's administration tools (lpadmin, cupsreject, lpstat,
// cupsd), looked up on the path and in the system folders, where they
// live on Linux even when the path does not name those.
QString cupsToolPath(const QString& tool);

// Runs a tool to its end; true when it exited with 0. `output` gets what
// it wrote on both channels.
bool runCupsTool(const QString& tool, const QStringList& arguments, QString* output = nullptr);

// The PDF driver the test queues use (scripts/print-queue-up); empty when
// the cups-pdf driver is not installed.
QString cupsPdfDriver();

// The ids of every job, finished or not, the print system has kept for
// `queue`; `ok` false when it could not be asked.
QList<int> queueJobIds(const QString& queue, bool* ok);

// A uniquely named queue on the print system (by default the shared one;
// `server` is a socket or host for lpadmin -h) with the cups-pdf driver,
// deleted again at the end of its life. The name starts with "VexTmp".
class TemporaryQueue {
  public:
    explicit TemporaryQueue(const QString& server = {});
    ~TemporaryQueue();
    TemporaryQueue(const TemporaryQueue&) = delete;
    TemporaryQueue& operator=(const TemporaryQueue&) = delete;

    // False when the queue could not be made; errorString says why.
    bool isValid() const { return valid_; }
    QString errorString() const { return error_; }
    const QString& name() const { return name_; }

    // The queue refuses new jobs (cupsreject).
    bool rejectJobs();
    // The queue leaves the print system now (lpadmin -x).
    bool remove();

  private:
    QStringList serverArguments() const;

    QString server_;
    QString name_;
    QString error_;
    bool valid_ = false;
};

// A temporary queue on the shared print system for a test's set-up; when
// the shared test queues (among `printers`) or lpadmin are not there, the
// test is failed or skipped as printSystemMissing says, and the result is
// empty.
std::unique_ptr<TemporaryQueue> temporaryQueueForTest(const QStringList& printers);

// The same, chosen as the current printer of `printer` (its list read
// again); empty as above.
std::unique_ptr<TemporaryQueue> temporaryQueueChosenOn(SystemPrinter& printer);

}  // namespace vex::test
