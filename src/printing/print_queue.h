#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "printing/paper_catalogue.h"

namespace vex {

// The print system's side of a queue, where Qt does not tell it.
namespace print_queue {

// The print system's queues ("queue" or "queue/instance") and the default
// one (empty when none is set), as the local print system knows them: no
// network browsing, which would hold the answer up for a quarter of a
// second or more on a desktop that runs a service discovery daemon. Both
// empty, with the reason, when the print system cannot be reached.
struct Queues {
    QStringList names;
    QString defaultName;
    QString problem;  // why the print system could not be read; empty when it answered
};
Queues queues();

// One queue by its name ("queue" or "queue/instance"), or the default one
// when the name is empty: the list holds it alone (and it is the default
// when it is). Nothing when the print system has no such queue or cannot
// be asked, which the whole list then tells apart. A command that prints
// on one printer asks this: one question for one printer instead of
// every queue's attributes.
std::optional<Queues> namedQueue(const QString& name);

// Looks for printers on the network that have no queue (IPP Everywhere
// printers announced by DNS-SD) for up to `msec` milliseconds or until
// `cancel` is set, and reports each once as it is found (gone: false) and
// once as it leaves (gone: true). `present`: the printers an earlier search
// found, reported only when they are found to have left. The reports come
// on the calling thread, which the search holds. A printer found here can
// then be named to every function below; the print system makes a
// temporary queue for it when its facts are first asked.
using DiscoveryReport = std::function<void(const QString& name, bool gone)>;
void discover(int msec, const std::atomic<bool>& cancel, const DiscoveryReport& report,
              const QStringList& present = {});

// A resolution in dots per inch (horizontal, vertical); {0, 0} when the
// printer does not say.
struct Resolution {
    int x = 0;
    int y = 0;
};

// What the printer itself says of its papers, resolution, colour modes and
// qualities, through the print system's destination API.
struct Facts {
    QList<MediaSize> media;  // every row the printer lists, in its order
    QString defaultMedia;    // the media name of its default paper, when it gives one
    int defaultWidth = 0;    // the size of its default paper, hundredths of a millimetre
    int defaultLength = 0;
    Resolution resolution;
    QStringList colorModes;  // print-color-mode keywords: "monochrome", "color", ...
    QString defaultColorMode;
    QStringList qualities;   // "draft", "normal", "high"
    QString defaultQuality;
};
// Throws PrinterError with the print system's reason when the printer or
// its facts cannot be read.
Facts facts(const QString& printer);

// A resolution as the print system gives it, in dots per inch: one given
// per centimetre is converted, rounded to the nearest dot.
inline Resolution resolutionPerInch(int x, int y, bool perCentimetre) {
    if (!perCentimetre) return {x, y};
    return {static_cast<int>(x * 2.54 + 0.5), static_cast<int>(y * 2.54 + 0.5)};
}

// The paper a job asks for: the queue's own name for it (its driver's key,
// "A4", "Letter"), and the sheet in points for a size the driver has no
// name for; borderless when the sheet is printed to its edges.
struct JobPaper {
    QString name;
    double widthPt = 0;
    double heightPt = 0;
    bool borderless = false;
};

// The value of the job's "media" option: the paper's size name (the PWG
// name at the front of a printer's key for a row, else the name as it is),
// or a custom size written as the print system reads one
// ("Custom.WIDTHxHEIGHT" in points) when it has none.
QString mediaOption(const JobPaper& paper);

// The value of the job's "media-col" option for a borderless paper: its
// size in hundredths of a millimetre and no margins, which is how a printer
// is asked for the borderless row of a size it also prints with margins
// (both rows carry the same size name); empty for any other paper, which
// the "media" option names.
QString mediaColOption(const JobPaper& paper);

// The size the print system gives a paper name that is not the program's
// own: a driver's key ("8x10", "RA4", "EnvC5", "Custom.8x10in") or an
// older IPP name ("iso-a4", "na-letter"), with the size's PWG name as
// `media` when it has one. Nothing when it does not know the name, or
// cannot be asked (no print system library).
std::optional<MediaSize> standardSize(const QString& name);

// What a job asks of the printer beside its document: the paper, and the
// colour mode and quality (empty: the queue's default).
struct JobOptions {
    JobPaper paper;
    QString colorMode;
    QString quality;
};

// Hands a finished PDF document, held in memory, to the queue as one job
// under the title, on the given paper and never rescaled, and returns the
// print system's job id once the print system has confirmed the whole
// document. A job the print system created is withdrawn again when any
// later step fails or gets no answer within the print system's time limit
// (printSystemTimeLimit), and when `cancel` is set before the job is
// wholly handed on (or right after): nothing of it is printed. Throws
// PrinterError with the reason when any step fails (naming a job that
// could not be withdrawn), CancelledWait when a cancelled job was
// withdrawn. Withdrawing takes up to kWithdrawTime after the limit.
inline constexpr std::chrono::milliseconds kWithdrawTime{5000};
int submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
              const JobOptions& options, const std::atomic<bool>* cancel = nullptr);

// Why the print system cannot be reached, or nothing when it answers.
std::optional<QString> unreachableReason();

// Why the print system gives no default queue, in its own words, which are
// English (they go into the command line's English line): none is set, or a
// setting (LPDEST, PRINTER, an lpoptions file) names one that does not
// exist. Nothing when it has a default queue.
std::optional<QString> noDefaultReason();

// For fault tests: runs right after the print system created a job and
// began its document, before any of the document is sent (empty: nothing
// runs).
void setAfterJobCreatedHook(std::function<void(int jobId)> hook);

}  // namespace print_queue
}  // namespace vex
