#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A printer of its own for a test that stops it: CUPS's simulator
// ippeveprinter on a free port.
//  - InkQueue: reporting ink levels as the shared VexIPPInk does
//    (scripts/ink-simulator-job), with a driverless queue on it named
//    "VexTmpInk…", which has learnt its levels from one job once `ready()`.
//  - AnnouncedWithoutQueue: a colour printer named "VexTmpNet…" announced by
//    DNS-SD (avahi-daemon must run) and no queue, as printers appear on an
//    office network; `name()` is what the print system lists it by.
// The queue is deleted and the simulator stopped at the end of its life.
class TemporarySimulator {
  public:
    enum class Kind { InkQueue, AnnouncedWithoutQueue };
    explicit TemporarySimulator(Kind kind = Kind::InkQueue);
    ~TemporarySimulator();
    TemporarySimulator(const TemporarySimulator&) = delete;
    TemporarySimulator& operator=(const TemporarySimulator&) = delete;

    // False when the simulator or its queue could not be made; `why()` says why.
    bool ready() const { return ready_; }
    const QString& why() const { return why_; }
    const QString& queue() const { return queue_; }
    const QString& name() const { return name_; }
    // Stops the simulator: its queue now points at a closed port.
    void stop();

  private:
    bool start();
    bool learnLevels();
    Kind kind_;
    QTemporaryDir dir_;
    QProcess simulator_;
    QString name_;
    QString queue_;
    int port_ = 0;
    bool ready_ = false;
    QString why_;
};

}  // namespace vex::test
