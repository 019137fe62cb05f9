#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vex::test {

// The IPP Everywhere printers of scripts/print-queue-up, CUPS's simulator
// ippeveprinter, asked with CUPS's ipptool. Each keeps every job's
// document in a folder of its own under ippDocumentsRoot().

// $VEXMIRA_IPP_DIR, or /tmp/vexmira-ipp.
QString ippDocumentsRoot();

// True when CUPS's ipptool is installed.
bool canAskIppPrinters();

// One row of a printer's media-col-database: the size and its least
// margins in hundredths of a millimetre, portrait, and the row's size name
// when the printer gives one.
struct IppMediaRow {
    QString sizeName;
    int width = 0;
    int length = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// What a printer says of itself to Get-Printer-Attributes.
struct IppPrinterAttributes {
    int dpi = 0;  // printer-resolution-default, dots per inch
    QList<IppMediaRow> media;
    QStringList colorModes;  // print-color-mode-supported
    QStringList qualities;   // print-quality-supported, as keywords
};

// The attributes of the printer at `uri` ("ipp://localhost:8631/ipp/print",
// or a CUPS queue's own URI), or nothing when it does not answer; `why`
// then says what went wrong.
std::optional<IppPrinterAttributes> ippPrinterAttributes(const QString& uri, QString* why = nullptr);

// A job as the printer keeps it.
struct IppJob {
    int id = 0;
    QString state;  // "pending", "processing", "completed", ...
    int width = 0;  // media-col's media-size, hundredths of a millimetre
    int length = 0;
    QString media;  // the media keyword, when the job gave one
    QString colorMode;
    QString quality;
};

// Every job the printer at `uri` has, finished or not (Get-Jobs), or
// nothing when it cannot be asked.
std::optional<QList<IppJob>> ippJobs(const QString& uri);

// The highest job id the printer has given so far; 0 before its first job,
// -1 when it cannot be asked.
int lastIppJobId(const QString& uri);

// Waits up to `timeoutMs` for the printer's first job after `afterId` to be
// completed, and returns it; nothing when none was in time.
std::optional<IppJob> waitForCompletedIppJob(const QString& uri, int afterId, int timeoutMs);

// The complete document of job `id` that the simulator kept in `folder`,
// waiting up to `timeoutMs` for it; empty when there is none.
QString ippJobDocument(const QString& folder, int id, int timeoutMs);

}  // namespace vex::test
