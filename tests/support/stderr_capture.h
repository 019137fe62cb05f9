#pragma once

#include <QByteArray>
#include <QTemporaryFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>

namespace vex::test {

// Sends what the process writes to standard error into a file while it
// lives, then puts standard error back; `text` gives what was written.
class StderrCapture {
  public:
    StderrCapture() {
        if (!file_.open()) return;
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

}  // namespace vex::test
#endif
