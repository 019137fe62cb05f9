/*
 * Drives the CUPS command-line tools so that tests can add, use and remove a print queue of their
 * own. The tool calls go through runCupsTool, which finds the program, waits for it and hands back
 * success and its text. TemporaryQueue ties a queue to an object's lifetime: the constructor adds
 * it with the cups-pdf driver, and the destructor deletes it unless remove was called before.
 * temporaryQueueForTest hands out a queue only once it has been added.
 */
#include "support/cups_admin.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "printing/system_printer.h"
#include "support/print_queue_output.h"

namespace vex::test {

QString cupsToolPath(const QString& tool) {
    QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        // Administration tools such as lpadmin often sit in an sbin folder that an ordinary user's
        // PATH leaves out.
        path = QStandardPaths::findExecutable(
            tool,
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
    }
    return path;
}

bool runCupsTool(const QString& tool, const QStringList& arguments, QString* output) {
    const QString program = cupsToolPath(tool);
    if (program.isEmpty()) {
        if (output) *output = QStringLiteral("%1 is not installed").arg(tool);
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    // Also reached when the program could not start; after a time-out the second wait collects the
    // killed process.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    if (output) *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString cupsPdfDriver() {
    const QString usual = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    if (QFileInfo::exists(usual)) return usual;
    QDirIterator it(QStringLiteral("/usr/share/ppd"), {QStringLiteral("CUPS-PDF*opt*.ppd")},
                    QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// The result of lpstat is written through ok without a check, so ok must not be null.
QList<int> queueJobIds(const QString& queue, bool* ok) {
    QString listing;
    *ok = runCupsTool(QStringLiteral("lpstat"),
                      {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue},
                      &listing);
    QList<int> ids;
    // One line per job: "<queue>-<id> <user> <size> <date>".
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString job = line.section(QLatin1Char(' '), 0, 0);
        // The dash keeps out queues with a longer name: for VexTmp_12_1 the job VexTmp_12_1-45
        // gives 45, while VexTmp_12_10-46 is skipped. For a queue named A, A-b-3 gets past this
        // line but leaves b-3, which is no number.
        if (!job.startsWith(queue + QLatin1Char('-'))) continue;
        bool number = false;
        const int id = job.mid(queue.size() + 1).toInt(&number);
        if (number) ids << id;
    }
    return ids;
}

TemporaryQueue::TemporaryQueue(const QString& server) : server_(server) {
    static int made = 0;
    // The process id keeps test runs side by side apart, the counter the queues within one run:
    // the second queue of process 4242 is VexTmp_4242_2.
    name_ = QStringLiteral("VexTmp_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    const QString driver = cupsPdfDriver();
    if (driver.isEmpty()) {
        error_ = QStringLiteral("the cups-pdf driver is not installed");
        return;
    }
    // The -E must follow -p: there it enables the queue and lets it accept jobs, while ahead of -p
    // it asks for encryption.
    valid_ = runCupsTool(
        QStringLiteral("lpadmin"),
        serverArguments() + QStringList{QStringLiteral("-p"), name_, QStringLiteral("-E"),
                                        QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                        QStringLiteral("-P"), driver, QStringLiteral("-o"),
                                        QStringLiteral("TitlePref=1")},
        &error_);
}

TemporaryQueue::~TemporaryQueue() {
    if (valid_) remove();
}

QStringList TemporaryQueue::serverArguments() const {
    return server_.isEmpty() ? QStringList() : QStringList{QStringLiteral("-h"), server_};
}

bool TemporaryQueue::rejectJobs() {
    return runCupsTool(QStringLiteral("cupsreject"), serverArguments() + QStringList{name_},
                       &error_);
}

bool TemporaryQueue::remove() {
    if (!valid_) return false;
    // Cleared before the attempt, so the destructor does not try a failed removal again.
    valid_ = false;
    return runCupsTool(QStringLiteral("lpadmin"),
                       serverArguments() + QStringList{QStringLiteral("-x"), name_}, &error_);
}

std::unique_ptr<TemporaryQueue> temporaryQueueForTest(const QStringList& printers) {
    if (!testQueueAvailable(printers)) {
        printSystemMissing("no CUPS test queue VexPDF; run scripts/print-queue-up");
        return nullptr;
    }
    auto queue = std::make_unique<TemporaryQueue>();
    if (!queue->isValid()) {
        printSystemMissing("cannot add a queue (lpadmin needs the print system's administrator): " +
                           queue->errorString().toStdString());
        return nullptr;
    }
    return queue;
}

std::unique_ptr<TemporaryQueue> temporaryQueueChosenOn(SystemPrinter& printer) {
    std::unique_ptr<TemporaryQueue> queue = temporaryQueueForTest(printer.Printers());
    if (!queue) return queue;
    // The queue is newer than the list read above, so the list is refreshed before the index is
    // looked up in it.
    printer.refreshPrinters();
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(queue->name())));
    return queue;
}

}  // namespace vex::test
