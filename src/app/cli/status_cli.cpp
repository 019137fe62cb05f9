/*
 * Turns a printer's status into lines of English text and writes them to standard output. The
 * command first takes what the print system knows of the queue, then asks the device itself where
 * that is possible and lays its answer over the first. A device that cannot be asked does not end
 * the command: the earlier values are written with a note, and the reason follows on standard
 * error. The text is built in full before anything is written.
 */
#include "app/cli/status_cli.h"

#include <QDateTime>
#include <cstdio>

#include "app/cli/console_dialogs.h"
#include "platform/error.h"
#include "printing/print_system_wait.h"
#include "platform/printer.h"
#include "platform/sentences.h"
#include "platform/shown_text.h"
#include "printing/printer_status_reading.h"

namespace vex {

namespace {

// Unknown leaves the switch and shares the last return, so a value outside the enumerators also
// reads as "unknown".
QString stateWord(PrinterState state) {
    switch (state) {
        case PrinterState::Idle: return QStringLiteral("idle");
        case PrinterState::Processing: return QStringLiteral("processing");
        case PrinterState::Stopped: return QStringLiteral("stopped");
        case PrinterState::Unknown: break;
    }
    return QStringLiteral("unknown");
}

// Error shares the fallback return, so a severity outside the enumerators is shown as the gravest
// one.
QString severityWord(ReasonSeverity severity) {
    switch (severity) {
        case ReasonSeverity::Report: return QStringLiteral("report");
        case ReasonSeverity::Warning: return QStringLiteral("warning");
        case ReasonSeverity::Error: break;
    }
    return QStringLiteral("error");
}

QString kindWords(SupplyKind kind) {
    switch (kind) {
        case SupplyKind::Ink: return QStringLiteral("ink");
        case SupplyKind::Toner: return QStringLiteral("toner");
        case SupplyKind::Waste: return QStringLiteral("waste receptacle");
        case SupplyKind::Other: break;
    }
    return QStringLiteral("other supply");
}

// Builds the line by appending, so a percent sign in the printer's own words is not taken for a
// placeholder. A supply named Black at level 8, of kind Ink, running low and with the one colour
// #000000, gives "supply: Black: 8% ink, low #000000". A supply without a name goes by its type.
QString supplyLine(const Supply& supply) {
    QString line = QStringLiteral("supply: %1: ").arg(supply.name.isEmpty() ? supply.type : supply.name);
    line += supply.levelKnown() ? QStringLiteral("%1%").arg(supply.level) : QStringLiteral("unknown");
    line += QLatin1Char(' ') + kindWords(supply.kind);
    if (supply.runsLow()) line += QStringLiteral(", low");
    if (supply.nearlyFull()) line += QStringLiteral(", nearly full");
    if (!supply.colors.isEmpty()) line += QLatin1Char(' ') + supply.colors.join(QString());
    return line;
}

// The lines with the printer's words as it says them.
QStringList statusLinesAsSaid(const QString& name, const std::optional<PrinterStatus>& status, const QString& note) {
    QStringList lines{QStringLiteral("printer: %1").arg(name)};
    if (!status) {
        lines << QStringLiteral("status: the built-in PDF printer has no status");
        return lines;
    }
    lines << QStringLiteral("model: %1").arg(status->makeAndModel.isEmpty() ? QStringLiteral("unknown") : status->makeAndModel);
    lines << QStringLiteral("location: %1").arg(status->location.isEmpty() ? QStringLiteral("none") : status->location);
    QString state = QStringLiteral("state: %1").arg(stateWord(status->state));
    // Three cases: accepting, not accepting, and not told, where the line ends after the state
    // word.
    if (status->accepting) state += *status->accepting ? QStringLiteral(", accepting jobs") : QStringLiteral(", not accepting jobs");
    lines << state;
    QStringList reasons;
    for (const StateReason& reason : status->reasons) {
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside the keyword stays as it is.
        reasons << QStringLiteral("%1 (%2)").arg(reason.keyword, severityWord(reason.severity));
    }
    lines << QStringLiteral("reasons: %1").arg(reasons.isEmpty() ? QStringLiteral("none") : reasons.join(QStringLiteral(", ")));
    // "Not reported" differs from "reported but empty": with levelsReported set and no supplies,
    // no supply line is written.
    if (!status->levelsReported) {
        lines << QStringLiteral("supplies: no levels reported yet (the print system learns a queue's levels from its jobs)");
    } else {
        for (const Supply& supply : status->supplies) lines << supplyLine(supply);
        // A change time of zero or less counts as no time, and the line is left out; otherwise the
        // seconds since the epoch are shown in local time.
        if (status->changeTime > 0) {
            lines << QStringLiteral("levels reported: %1")
                         .arg(QDateTime::fromSecsSinceEpoch(status->changeTime).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
    if (!note.isEmpty()) lines << QStringLiteral("note: %1").arg(note);
    return lines;
}

}  // namespace

QStringList statusLines(const QString& name, const std::optional<PrinterStatus>& status, const QString& note) {
    QStringList lines = statusLinesAsSaid(name, status, note);
    // Most of it is what the printer says of itself: nothing of it acts on
    // the terminal, and a line break in it does not start a line.
    for (QString& line : lines) line = shownText(line);
    return lines;
}

void writeStatusCommand(Printer& printer) {
    const QString name = printer.PrinterName();
    // Called outside the try block below: a PrinterError from here leaves the function before
    // anything is written. Only a failure to ask the device is turned into a note.
    std::optional<PrinterStatus> status = printer.queueStatus();
    QString note;
    QString unasked;
    std::function<PrinterStatus()> question = printer.deviceStatusQuestion();
    // The question may be empty, and then the device is not asked. Without a queue status there is
    // nothing for canAskDevice() to judge, so the device is asked straight away.
    if (question && (!status || canAskDevice(*status))) {
        try {
            const PrinterStatus device = askPrintSystem<PrinterStatus>(name, question);
            // With no queue status to merge into, the device's answer stands alone. If the line
            // above throws, status still holds the print system's values.
            status = status ? mergeStatus(*status, device) : device;
        } catch (const PrinterError& error) {
            // The reason is the program's, in Japanese: it goes on a line of
            // its own on standard error, the English note says the rest.
            QString reason = error.message();
            // Breaks inside the message become spaces, so that the reason stays on one line of
            // standard error.
            reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
            unasked = QStringLiteral("vexmira: ") +
                      joinSentences({reason, QStringLiteral("印刷システムが最後に知った値を表示します")}, QString());
            note = QStringLiteral("the printer could not be asked; the print system's last values are shown");
        }
    }
    // Joined after statusLines() has cleaned the single lines, so that the breaks put in here are
    // kept.
    const QByteArray text = (statusLines(name, status, note).join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    // Flushed before the error line, so that the status comes first when both streams go to the
    // same terminal.
    std::fflush(stdout);
    if (!unasked.isEmpty()) writeErrorLine(unasked);
}

}  // namespace vex
