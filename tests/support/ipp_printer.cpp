/*
 * Runs CUPS's ipptool as a child process and turns its text output into structs: the verbose
 * listing for a printer's attributes, the CSV listing for its jobs. Both kinds of question pass
 * through runIpptool, whose empty optional means that the question failed, as distinct from an
 * empty answer. The two waiting functions poll: one asks for the job list again and again, the
 * other lists a folder until the job's PDF shows up. Job ids are the link between them:
 * lastIppJobId before a print gives the mark that waitForCompletedIppJob compares against, and the
 * id it finds leads to the document.
 */
#include "support/ipp_printer.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

#include "support/pdf_raster.h"

namespace vex::test {

namespace {

QString ipptool() { return QStandardPaths::findExecutable(QStringLiteral("ipptool")); }

// Runs ipptool on `uri` with a test file; its standard output, or nothing
// when it failed.
std::optional<QString> runIpptool(const QStringList& options, const QString& uri, const QString& testFile,
                                  QString* why) {
    if (ipptool().isEmpty()) {
        if (why) *why = QStringLiteral("ipptool (cups-ipp-utils) is not installed");
        return std::nullopt;
    }
    QProcess process;
    // The 10 seconds are ipptool's own limit for a request. The longer wait below bounds the whole
    // run, so a stuck process cannot hold up a test for good.
    process.start(ipptool(), options + QStringList{QStringLiteral("-T"), QStringLiteral("10"), uri, testFile});
    if (!process.waitForFinished(60000)) {
        process.kill();
        // kill() only sends the signal. This second wait lets the process end before the QProcess
        // is destroyed.
        process.waitForFinished();
        if (why) *why = QStringLiteral("ipptool did not end");
        return std::nullopt;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The exit status comes first because an exit code means something only after a normal exit.
    // ipptool also ends with a non-zero code when a check in the test file fails, so output from
    // such a run is dropped.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (why) {
            *why = QStringLiteral("ipptool %1: %2 %3")
                       .arg(uri, out.right(300), QString::fromUtf8(process.readAllStandardError()));
        }
        return std::nullopt;
    }
    return out;
}

// The value of attribute `name` in ipptool -v output
// ("        name (type) = value").
QString attributeValue(const QString& text, const QString& name) {
    // The multiline option lets ^ and $ match at each line of the listing. For
    // "printer-resolution-default (resolution) = 600dpi", indented as ipptool does, the capture is
    // "600dpi". A missing attribute gives an empty string, just as an empty value does.
    const QRegularExpression line(QStringLiteral("^\\s+%1 \\([^)]*\\) = (.*)$").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1).trimmed();
}

// The collections of a 1setOf collection value, "{...},{...}".
QStringList collections(const QString& value) {
    QStringList result;
    // Counts open braces, because a collection can hold others such as media-size={...}. Only the
    // return to depth 0 closes an entry: "{a={x=1} b=2},{c=3}" goes 1, 2, 1, 0 and yields
    // "{a={x=1} b=2}", then "{c=3}". A collection cut off before its last brace is left out.
    int depth = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('{')) {
            if (depth++ == 0) start = i;
        } else if (value.at(i) == QLatin1Char('}')) {
            if (--depth == 0 && start >= 0) result << value.mid(start, i - start + 1);
        }
    }
    return result;
}

// Reads the first number given for a name. The result -1 means absent, which keeps a margin of 0
// distinct from one that was not given. For a range such as 10000-21590 the result is the lower
// bound, 10000.
int member(const QString& collection, const char* name) {
    const QRegularExpression pattern(QStringLiteral("\\b%1=(\\d+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = pattern.match(collection);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One line of ipptool's CSV output.
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it to store it. An empty line therefore gives one empty
    // field, not an empty list.
    fields << field;
    return fields;
}

}  // namespace

QString ippDocumentsRoot() {
    const QString folder = qEnvironmentVariable("VEXMIRA_IPP_DIR");
    return folder.isEmpty() ? QStringLiteral("/tmp/vexmira-ipp") : folder;
}

bool canAskIppPrinters() { return !ipptool().isEmpty(); }

std::optional<IppPrinterAttributes> ippPrinterAttributes(const QString& uri, QString* why) {
    // The -v output is what attributeValue and collections can read. The test file is named
    // without a path, since ipptool finds the ones CUPS installs by name.
    const std::optional<QString> out =
        runIpptool({QStringLiteral("-tv")}, uri, QStringLiteral("get-printer-attributes.test"), why);
    if (!out) return std::nullopt;
    IppPrinterAttributes attributes;
    // "600dpi", "600x600dpi" or the same per centimetre.
    static const QRegularExpression resolution(QStringLiteral(R"(^(\d+)(?:x\d+)?(dpi|dpcm)$)"));
    const QRegularExpressionMatch res = resolution.match(attributeValue(*out, QStringLiteral("printer-resolution-default")));
    if (res.hasMatch()) {
        const int value = res.captured(1).toInt();
        // An inch is 2.54 cm, so 236dpcm becomes 599.44 and is rounded to 599. Of a pair such as
        // 600x300dpi only the first number is kept. Without a match dpi stays 0, which the check
        // at the end rejects.
        attributes.dpi = res.captured(2) == QLatin1String("dpi") ? value : qRound(value * 2.54);
    }
    for (const QString& row : collections(attributeValue(*out, QStringLiteral("media-col-database")))) {
        static const QRegularExpression sizeName(QStringLiteral(R"(\bmedia-size-name=([^ }]+))"));
        // The values are positional and must follow the field order of IppMediaRow: width, length,
        // left, bottom, right, top. They are all ints, so a swap would still compile. A row that
        // lacks a number gets -1 there, and one without a size name gets an empty string.
        attributes.media.append(IppMediaRow{sizeName.match(row).captured(1), member(row, "x-dimension"),
                                            member(row, "y-dimension"), member(row, "media-left-margin"),
                                            member(row, "media-bottom-margin"), member(row, "media-right-margin"),
                                            member(row, "media-top-margin")});
    }
    const auto keywordList = [&](const char* name) {
        const QString value = attributeValue(*out, QLatin1String(name));
        // Splitting an empty string would give a list with one empty entry, so a missing attribute
        // is turned into an empty list first.
        return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
    };
    attributes.colorModes = keywordList("print-color-mode-supported");
    attributes.qualities = keywordList("print-quality-supported");
    // ipptool can succeed and still leave out what callers need, so `why` is filled here as well.
    if (attributes.dpi <= 0 || attributes.media.isEmpty()) {
        if (why) *why = QStringLiteral("%1 gave no resolution or no media-col-database").arg(uri);
        return std::nullopt;
    }
    return attributes;
}

std::optional<QList<IppJob>> ippJobs(const QString& uri) {
    const std::optional<QString> out =
        runIpptool({QStringLiteral("-c")}, uri, QStringLiteral(VEXMIRA_TEST_DATA_DIR "/ipp/get-jobs.test"), nullptr);
    if (!out) return std::nullopt;
    QList<IppJob> jobs;
    QStringList lines = out->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty()) lines.removeFirst();  // the names of the columns
    for (const QString& line : lines) {
        const QStringList fields = csvFields(line);
        // The column order is fixed: id, state, media-col, colour mode, quality and then,
        // optionally, media. Rows with fewer than five fields are skipped.
        if (fields.size() < 5) continue;
        IppJob job;
        job.id = fields.at(0).toInt();
        job.state = fields.at(1);
        job.width = member(fields.at(2), "x-dimension");
        job.length = member(fields.at(2), "y-dimension");
        job.colorMode = fields.at(3);
        job.quality = fields.at(4);
        if (fields.size() > 5) job.media = fields.at(5);
        // toInt gives 0 for text that is not a number, so a row without a real job id is dropped
        // here.
        if (job.id > 0) jobs << job;
    }
    return jobs;
}

int lastIppJobId(const QString& uri) {
    const std::optional<QList<IppJob>> jobs = ippJobs(uri);
    if (!jobs) return -1;
    int last = 0;
    for (const IppJob& job : *jobs) last = std::max(last, job.id);
    return last;
}

std::optional<IppJob> waitForCompletedIppJob(const QString& uri, int afterId, int timeoutMs) {
    std::optional<IppJob> found;
    // qWaitFor keeps Qt's events running between polls. Each poll is a full ipptool run and is not
    // interrupted, so the wait can last longer than `timeoutMs`.
    const bool completed = QTest::qWaitFor(
        [&] {
            const std::optional<QList<IppJob>> jobs = ippJobs(uri);
            if (!jobs) return false;
            for (const IppJob& job : *jobs) {
                // Only "completed" ends the wait. A job that ends in another state, such as
                // "aborted", is passed over until the time runs out.
                if (job.id <= afterId || job.state != QLatin1String("completed")) continue;
                // Takes the lowest id among the jobs completed at this poll, whatever their order
                // in the list: with `afterId` 4 and jobs 6 and 5 both completed, the result is 5.
                if (!found || job.id < found->id) found = job;
            }
            return found.has_value();
        },
        timeoutMs);
    return completed ? found : std::nullopt;
}

QString ippJobDocument(const QString& folder, int id, int timeoutMs) {
    // The simulator names a kept document "<job id>-<job name>.<ext>"
    // (beside it, "<job id>-<job name>.prn" is what its print command
    // wrote).
    const QDir dir(folder);
    QString found;
    const bool kept = QTest::qWaitFor(
        [&] {
            // The hyphen after the id keeps job 1 from matching "12-name.pdf". QDir::Time puts the
            // newest first, so if the folder holds several documents with this id, the latest is
            // taken.
            const QStringList names =
                dir.entryList({QStringLiteral("%1-*.pdf").arg(id)}, QDir::Files, QDir::Time);
            if (names.isEmpty()) return false;
            found = dir.filePath(names.constFirst());
            return true;
        },
        timeoutMs);
    if (!kept) return {};
    // The name can appear before the content is all written, so the end of the file is awaited
    // too. This wait gets the full `timeoutMs` again, and the two together can take twice that.
    return waitForCompletePdf(found, timeoutMs) ? found : QString();
}

}  // namespace vex::test
