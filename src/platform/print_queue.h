#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vex {

// The print system's side of a queue, where Qt does not tell it.
namespace print_queue {

// The print system's queues, named as Qt's print support names them
// ("queue" or "queue/instance"), and the default one (empty when none is
// set); both empty when the print system cannot be reached.
struct Queues {
    QStringList names;
    QString defaultName;
};
Queues queues();

// The queue's default resolution in dots per inch (horizontal, vertical),
// or {0, 0} when the print system does not say.
struct Resolution {
    int x = 0;
    int y = 0;
};
Resolution defaultResolution(const QString& queue);

// A resolution as the print system gives it, in dots per inch: one given
// per centimetre is converted, rounded to the nearest dot.
inline Resolution resolutionPerInch(int x, int y, bool perCentimetre) {
    if (!perCentimetre) return {x, y};
    return {static_cast<int>(x * 2.54 + 0.5), static_cast<int>(y * 2.54 + 0.5)};
}

// The paper a job asks for: the queue's own name for it (its driver's key,
// "A4", "Letter"), and the sheet in points for a size the driver has no
// name for.
struct JobPaper {
    QString name;
    double widthPt = 0;
    double heightPt = 0;
};

// The value of the job's "media" option: the paper's name, or a custom
// size written as the print system reads one ("Custom.WIDTHxHEIGHT" in
// points) when it has none.
QString mediaOption(const JobPaper& paper);

// Hands a finished PDF document, held in memory, to the queue as one job
// under the title, on the given paper and never rescaled, and returns the
// print system's job id. A job the print system created is cancelled again
// when a later step fails. Throws PrinterError with the print system's
// reason when any step fails.
int submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
              const JobPaper& paper);

// Why the print system cannot be reached, or nothing when it answers.
std::optional<QString> unreachableReason();

// For fault tests: runs right after the print system created a job and
// before its document is sent (empty: nothing runs).
void setAfterJobCreatedHook(std::function<void(int jobId)> hook);

}  // namespace print_queue
}  // namespace vex
