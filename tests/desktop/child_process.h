#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vex::test {

// Starts a helper server that ends with this process, whatever way it
// ends, and that keeps none of its output channels (ctest waits until every
// holder of a test's output has closed it). `keepFd` stays open in the
// helper; `environment` ("NAME=value") is added to this process's own.
pid_t spawn(const QString& program, const QStringList& arguments, int keepFd = -1,
            const QStringList& environment = {});

// Ends a helper (SIGTERM) and waits for it; `pid` becomes -1.
void stop(pid_t& pid);

// True when the helper has ended.
bool exited(pid_t pid);

// The output of a shell command that ran to its end, empty when it failed.
QByteArray commandOutput(const QByteArray& command);

// Starts an X server (Xvfb) of `width` × `height` pixels on a display it
// picks itself; `display` becomes ":N". -1 when it does not start.
pid_t startXvfb(const QString& xvfb, int width, int height, QString& display);

}  // namespace vex::test
