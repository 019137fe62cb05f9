#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A printer that names colour profiles of its own: CUPS's simulator
// ippeveprinter on a free port, given its attributes in a file (-a) that
// lists printer-icc-profiles, with a queue of the shared print system on
// it named "VexTmpProf…" (no driver: the printer is asked directly). The
// queue is deleted and the simulator stopped at the end of its life.
class ProfilePrinter {
  public:
    // Each profile as (profile-name, profile-url).
    explicit ProfilePrinter(const QList<QPair<QString, QString>>& profiles);
    ~ProfilePrinter();
    ProfilePrinter(const ProfilePrinter&) = delete;
    ProfilePrinter& operator=(const ProfilePrinter&) = delete;

    // False when the simulator or its queue could not be made; `why()` says why.
    bool ready() const { return ready_; }
    const QString& why() const { return why_; }
    const QString& queue() const { return queue_; }

  private:
    bool start(const QList<QPair<QString, QString>>& profiles);
    QTemporaryDir dir_;
    QProcess simulator_;
    QString queue_;
    bool ready_ = false;
    QString why_;
};

}  // namespace vex::test
