/*
 * Runs a CUPS daemon of its own from a temporary folder and can point this process at it. The
 * constructor writes the configuration and calls start, which waits until the daemon answers; a
 * failure is kept in error_ and leaves running_ false. The socket path ties the parts together,
 * since the daemon listens there, the readiness check asks there and serveThisProcess sends the
 * CUPS library there. stop and start can alternate on the same folder, and the destructor stops
 * the daemon before the folder is removed. Built without CUPS, the object only reports that it
 * cannot run.
 */
#include "support/private_print_system.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "support/cups_admin.h"

#ifdef VEXMIRA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace vex::test {

namespace {

// The file is closed on return, which writes out buffered text before the daemon is started to
// read it.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

PrivatePrintSystem::PrivatePrintSystem() {
#ifndef VEXMIRA_HAVE_CUPS
    error_ = QStringLiteral("built without CUPS");
#else
    const QString cupsd = cupsToolPath(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        error_ = QStringLiteral("cupsd is not installed");
        return;
    }
    if (!dir_.isValid()) {
        error_ = dir_.errorString();
        return;
    }
    const QDir root(dir_.path());
    // mkpath also creates the parents, so "conf/ppd" makes "conf" too. These are the folders the
    // configuration below names.
    for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log"})
        root.mkpath(QString::fromLatin1(sub));
    const QString conf = root.filePath(QStringLiteral("cupsd.conf"));
    const QString files = root.filePath(QStringLiteral("cups-files.conf"));
    // Everyone on the socket may do everything: only this test reaches it.
    const bool written =
        writeFile(conf, QStringLiteral(
                            "Listen %1\n"
                            "Browsing No\n"
                            "BrowseLocalProtocols none\n"
                            "WebInterface No\n"
                            "DefaultAuthType None\n"
                            "LogLevel warn\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n"
                            "  JobPrivateAccess all\n  JobPrivateValues none\n"
                            "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                            "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                            "</Policy>\n")
                            .arg(socketPath())) &&
        writeFile(
            files,
            QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                           "ErrorLog %6/error_log\nAccessLog %6/access_log\nPageLog %6/page_log\n")
                .arg(root.filePath(QStringLiteral("conf")), root.filePath(QStringLiteral("spool")),
                     root.filePath(QStringLiteral("spool/tmp")),
                     root.filePath(QStringLiteral("cache")), root.filePath(QStringLiteral("state")),
                     root.filePath(QStringLiteral("log"))));
    // The second file is tried only if the first was written, and the daemon is not started with
    // half a configuration.
    if (!written) {
        error_ = QStringLiteral("cannot write the daemon's configuration");
        return;
    }
    start();
#endif
}

bool PrivatePrintSystem::start() {
#ifndef VEXMIRA_HAVE_CUPS
    return false;
#else
    // A second call while the daemon runs changes nothing and starts no other process.
    if (running_) return true;
    const QString cupsd = cupsToolPath(QStringLiteral("cupsd"));
    const QDir root(dir_.path());
    // Puts the daemon's error output into the same stream, so that the readAll in the failure
    // message below includes it.
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground as a direct child. Without it the daemon would detach, and
    // stop could no longer reach it through daemon_.
    daemon_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                          QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!daemon_.waitForStarted(10000)) {
        error_ = daemon_.errorString();
        return false;
    }
    // Ready once it answers on its socket.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && daemon_.state() == QProcess::Running) {
        // A socket file alone proves little, since it can be there before the daemon answers or be
        // left from an earlier run. So lpstat -r must succeed as well; testing for the file first
        // saves starting lpstat for nothing.
        if (QFileInfo::exists(socketPath()) &&
            runCupsTool(QStringLiteral("lpstat"),
                        {QStringLiteral("-h"), socketPath(), QStringLiteral("-r")})) {
            running_ = true;
            return true;
        }
        QThread::msleep(20);
    }
    QFile log(root.filePath(QStringLiteral("log/error_log")));
    log.open(QIODevice::ReadOnly);
    error_ =
        QStringLiteral("cupsd did not come up: %1 %2")
            .arg(QString::fromLocal8Bit(daemon_.readAll()), QString::fromLocal8Bit(log.readAll()));
    // The process may be running without answering. Ending it here lets a later start begin
    // afresh, and the message above is collected before that.
    stop();
    return false;
#endif
}

PrivatePrintSystem::~PrivatePrintSystem() {
    stop();
#ifdef VEXMIRA_HAVE_CUPS
    // The server setting is undone only if serveThisProcess made it, so an object that never
    // served leaves the process's setting alone.
    if (serving_) {
        cupsSetServer(nullptr);
        qunsetenv("CUPS_SERVER");
    }
#endif
}

QString PrivatePrintSystem::socketPath() const {
    // The system limits a Unix socket path to about a hundred bytes, folder included, so the name
    // is best kept short.
    return QDir(dir_.path()).filePath(QStringLiteral("cups.sock"));
}

void PrivatePrintSystem::serveThisProcess() {
#ifdef VEXMIRA_HAVE_CUPS
    // Also drops the connection to the print system in use so far. The
    // library keeps its server per thread: the environment tells the
    // threads the program starts to ask the print system.
    cupsSetServer(socketPath().toLocal8Bit().constData());
    qputenv("CUPS_SERVER", socketPath().toLocal8Bit());
    serving_ = true;
#endif
}

bool PrivatePrintSystem::stop() {
    // Cleared before anything else, so isRunning is false even when the process resists ending.
    running_ = false;
    // With no process there is nothing to stop, and that counts as success. The destructor can
    // therefore call this after a test has already stopped the daemon.
    if (daemon_.state() == QProcess::NotRunning) return true;
    daemon_.terminate();
    // A normal end lets cupsd save its queues and jobs for the next start. Only after 10 seconds
    // is it killed, so a stop can take up to 20 seconds.
    if (daemon_.waitForFinished(10000)) return true;
    daemon_.kill();
    return daemon_.waitForFinished(10000);
}

}  // namespace vex::test
