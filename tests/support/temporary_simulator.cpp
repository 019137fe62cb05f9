/*
 * Starts a CUPS printer simulator for one test, either with a queue that has learnt ink levels or
 * announced on the network without a queue. The constructor runs start(), which waits until the
 * simulator answers an IPP request and, for the ink kind, goes on to learnLevels() to create the
 * queue and print until the levels appear. A failing step stores its reason in why_ and leaves the
 * cleaning up to the destructor.
 */
#include "support/temporary_simulator.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include "support/cups_admin.h"

namespace vex::test {

namespace {

// A port nothing listens on now: the system's choice for a socket bound to
// port 0, released again.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Binding to port 0 makes the system choose a port, and getsockname reads it back. If either
    // call fails, port stays 0, which start() takes as a failure.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

QString printerUri(int port) {
    return QStringLiteral("ipp://localhost:%1/ipp/print").arg(port);
}

}  // namespace

// kind_ must be set before start() runs, since it selects the name, the job command and whether a
// queue is made.
TemporarySimulator::TemporarySimulator(Kind kind) : kind_(kind) {
    ready_ = start();
}

bool TemporarySimulator::start() {
    const QString ippeveprinter = cupsToolPath(QStringLiteral("ippeveprinter"));
    const QString ipptool = cupsToolPath(QStringLiteral("ipptool"));
    if (ippeveprinter.isEmpty() || ipptool.isEmpty()) {
        why_ = QStringLiteral("ippeveprinter or ipptool (cups-ipp-utils) is not installed");
        return false;
    }
    port_ = freePort();
    if (port_ == 0 || !dir_.isValid()) {
        why_ = QStringLiteral("no free port or no temporary folder");
        return false;
    }
    const bool announced = kind_ == Kind::AnnouncedWithoutQueue;
    // Eight hexadecimal digits of a fresh UUID keep the names of different runs apart.
    name_ = (announced ? QStringLiteral("VexTmpNet%1") : QStringLiteral("VexTmpInk%1"))
                .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    QStringList arguments{QStringLiteral("-p"),
                          QString::number(port_),
                          QStringLiteral("-d"),
                          dir_.path(),
                          QStringLiteral("-c"),
                          announced
                              ? QStandardPaths::findExecutable(QStringLiteral("true"))
                              : QStringLiteral(VEXMIRA_SOURCE_DIR "/scripts/ink-simulator-job"),
                          QStringLiteral("-f"),
                          QStringLiteral("application/pdf,image/pwg-raster,image/urf"),
                          QStringLiteral("-s"),
                          QStringLiteral("10,10"),
                          QStringLiteral("-M"),
                          QStringLiteral("Vexmira"),
                          QStringLiteral("-m"),
                          announced ? QStringLiteral("Net") : QStringLiteral("Ink")};
    // Not announced, the printer is reached through its queue at localhost;
    // announced, under the machine's own host name, as DNS-SD resolves it.
    if (!announced)
        arguments << QStringLiteral("-r") << QStringLiteral("off") << QStringLiteral("-n")
                  << QStringLiteral("localhost");
    arguments << name_;
    simulator_.setProcessChannelMode(QProcess::MergedChannels);
    simulator_.setStandardOutputFile(dir_.filePath(QStringLiteral("simulator.log")));
    simulator_.start(ippeveprinter, arguments);
    // Asks for the printer's attributes rather than just connecting, so success means that the
    // simulator handles IPP requests.
    const auto answers = [&] {
        return runCupsTool(ipptool,
                           {QStringLiteral("-q"), QStringLiteral("-T"), QStringLiteral("2"),
                            printerUri(port_), QStringLiteral("get-printer-attributes.test")});
    };
    if (!simulator_.waitForStarted(5000) || !QTest::qWaitFor(answers, 10000)) {
        why_ = QStringLiteral("ippeveprinter did not answer on port %1").arg(port_);
        return false;
    }
    // The announced kind is finished here and its queue_ stays empty, so the destructor has no
    // queue to delete.
    return announced || learnLevels();
}

bool TemporarySimulator::learnLevels() {
    QString output;
    if (!runCupsTool(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                      printerUri(port_), QStringLiteral("-m"), QStringLiteral("everywhere")},
                     &output)) {
        why_ = QStringLiteral("lpadmin: ") + output;
        return false;
    }
    // Set before any job is printed: the lambda below reads it, and the destructor then deletes
    // the queue even if a later step fails.
    queue_ = name_;
    // The print system learns the levels from a job only, and only when the
    // simulator has taken them in before the job's end was reported: the
    // first job can come too early, the next one then brings them.
    const auto levelsKnown = [&] {
        QString options;
        return runCupsTool(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue_}, &options) &&
               options.contains(QLatin1String("marker-levels="));
    };
    // The levels are checked before each job, so printing stops as soon as they are known. Up to
    // three jobs are sent, each followed by a wait of at most ten seconds.
    for (int job = 0; job < 3 && !levelsKnown(); ++job) {
        QProcess lp;
        lp.start(cupsToolPath(QStringLiteral("lp")), {QStringLiteral("-d"), queue_});
        lp.write("Vexmira ink levels\n");
        // With no file named, lp prints its standard input, and closing the channel tells it that
        // the text is complete.
        lp.closeWriteChannel();
        if (!lp.waitForFinished(10000) || lp.exitCode() != 0) {
            why_ = QStringLiteral("lp could not print on %1").arg(queue_);
            return false;
        }
        (void)QTest::qWaitFor(levelsKnown, 10000);  // checked after the loop
    }
    // Needed because the result of the last wait is dropped: the third job may have brought the
    // levels or not.
    if (!levelsKnown()) {
        why_ = QStringLiteral("%1 did not learn its ink levels from three jobs").arg(queue_);
        return false;
    }
    return true;
}

void TemporarySimulator::stop() {
    // Makes a second call harmless, as when a test has stopped the simulator and the destructor
    // calls this again.
    if (simulator_.state() == QProcess::NotRunning) return;
    simulator_.terminate();
    if (!simulator_.waitForFinished(5000)) {
        simulator_.kill();
        simulator_.waitForFinished(5000);
    }
}

TemporarySimulator::~TemporarySimulator() {
    // The queue goes first, while its printer still runs, unless the test has already stopped it.
    if (!queue_.isEmpty()) runCupsTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue_});
    stop();
}

}  // namespace vex::test
