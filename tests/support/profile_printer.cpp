/*
 * Runs a CUPS printer simulator that lists given ICC profiles and puts a print queue on it. All
 * the work happens in the constructor, through start(): find the tool, pick a port, write the
 * attribute file, launch the process, wait until it accepts connections, then create the queue.
 * The first step that fails leaves its reason in why_ and ends the sequence. What was made up to
 * then is undone by the destructor, which looks at queue_ and the process state rather than at
 * ready_.
 */
#include "support/profile_printer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>

#include "support/cups_admin.h"

namespace vex::test {

namespace {

// Port 0 lets the system choose. The probe closes on return, which frees the port for the
// simulator; 0 means that none was found.
int freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// A value of an attribute file, quoted.
QByteArray quoted(const QString& text) {
    QByteArray value = text.toUtf8();
    value.replace('\\', "\\\\");
    value.replace('"', "\\\"");
    return '"' + value + '"';
}

}  // namespace

ProfilePrinter::ProfilePrinter(const QList<QPair<QString, QString>>& profiles) { ready_ = start(profiles); }

bool ProfilePrinter::start(const QList<QPair<QString, QString>>& profiles) {
    const QString ippeveprinter = cupsToolPath(QStringLiteral("ippeveprinter"));
    if (ippeveprinter.isEmpty()) {
        why_ = QStringLiteral("ippeveprinter (cups-ipp-utils) is not installed");
        return false;
    }
    const int port = freePort();
    if (port == 0 || !dir_.isValid()) {
        why_ = QStringLiteral("no free port or no temporary folder");
        return false;
    }
    QByteArray attributes =
        "ATTR text printer-make-and-model \"Vexmira Profiles\"\n"
        "ATTR boolean color-supported true\n"
        "ATTR keyword print-color-mode-supported monochrome,color\n"
        "ATTR keyword print-color-mode-default color\n"
        "ATTR keyword media-supported iso_a4_210x297mm\n"
        "ATTR keyword media-default iso_a4_210x297mm\n"
        "ATTR resolution printer-resolution-supported 600dpi\n"
        "ATTR resolution printer-resolution-default 600dpi\n";
    // With no profiles the attribute is left out altogether instead of being written with an empty
    // value.
    if (!profiles.isEmpty()) {
        attributes += "ATTR collection printer-icc-profiles ";
        for (qsizetype i = 0; i < profiles.size(); ++i) {
            // Collections are separated by commas, with none before the first: two profiles give
            // {…},{…}.
            if (i > 0) attributes += ",";
            attributes += "{\n  MEMBER name profile-name " + quoted(profiles[i].first) +
                          "\n  MEMBER uri profile-url " + quoted(profiles[i].second) + "\n}";
        }
        attributes += "\n";
    }
    const QString attributeFile = dir_.filePath(QStringLiteral("printer.conf"));
    QFile file(attributeFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(attributes) != attributes.size()) {
        why_ = QStringLiteral("cannot write the attribute file");
        return false;
    }
    // Closing flushes the buffered bytes, so the simulator finds the whole file when it reads it.
    file.close();
    const QString name = QStringLiteral("VexTmpProf%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    const QString uri = QStringLiteral("ipp://localhost:%1/ipp/print").arg(port);
    simulator_.setProcessChannelMode(QProcess::MergedChannels);
    simulator_.setStandardOutputFile(dir_.filePath(QStringLiteral("simulator.log")));
    simulator_.start(ippeveprinter, {QStringLiteral("-p"), QString::number(port), QStringLiteral("-r"),
                                     QStringLiteral("off"), QStringLiteral("-n"), QStringLiteral("localhost"),
                                     QStringLiteral("-d"), dir_.path(), QStringLiteral("-a"), attributeFile, name});
    // Its attributes are too few for ipptool's own checks: it answers once
    // it takes connections.
    const auto answers = [&] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        // A simulator that has exited also ends the wait, instead of using up the full ten
        // seconds. The condition below therefore checks the state again to tell the two outcomes
        // apart.
        return probe.waitForConnected(1000) || simulator_.state() == QProcess::NotRunning;
    };
    if (!simulator_.waitForStarted(5000) || !QTest::qWaitFor(answers, 10000) ||
        simulator_.state() == QProcess::NotRunning) {
        why_ = QStringLiteral("ippeveprinter did not answer on port %1").arg(port);
        return false;
    }
    QString output;
    if (!runCupsTool(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), uri}, &output)) {
        why_ = QStringLiteral("lpadmin: ") + output;
        return false;
    }
    // Set only once lpadmin has succeeded, so the destructor does not try to delete a queue that
    // was not made.
    queue_ = name;
    return true;
}

ProfilePrinter::~ProfilePrinter() {
    if (!queue_.isEmpty()) runCupsTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue_});
    if (simulator_.state() != QProcess::NotRunning) {
        simulator_.terminate();
        if (!simulator_.waitForFinished(5000)) {
            simulator_.kill();
            simulator_.waitForFinished(5000);
        }
    }
}

}  // namespace vex::test
