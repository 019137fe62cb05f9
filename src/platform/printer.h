#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/printer_profile_report.h"
#include "platform/printer_status.h"

namespace vex {

enum class Orientation { Portrait, Landscape };

// The name of the printer that is always there: the built-in PDF printer,
// listed after every queue and network printer.
inline QString builtInPrinterName() { return QStringLiteral("PDF"); }

// Device capability indices of the printer's device context.
enum class DeviceCap {
    LogPixelsX,        // horizontal dots per inch
    LogPixelsY,        // vertical dots per inch
    PhysicalOffsetX,   // paper's left edge to the printable area, device pixels
    PhysicalOffsetY,   // paper's top edge to the printable area, device pixels
    PhysicalWidth,     // whole sheet, device pixels
    PhysicalHeight,
};

// The program's one printer object: the list of printers, the current
// printer with its paper and orientation, the facts of its device, and the
// print job with its canvas. Every fact is in the current orientation.
//
// Errors are PrinterError: no printer can be selected, a job is already
// open ("印刷実行中です"), the printer refuses to begin a job.
class Printer {
public:
    virtual ~Printer() = default;

    // --- choice of printer -------------------------------------------------
    virtual QStringList Printers() const = 0;
    // -1 when none has been chosen yet.
    virtual int PrinterIndex() const = 0;
    // Selects printer `index`; -1 (or the current index when none has been
    // chosen) selects the system's default printer. Drops any cached device
    // state. Throws PrinterError when no printer can be selected.
    virtual void SetPrinterIndex(int index) = 0;
    // The entry of Printers() at PrinterIndex(); throws PrinterError when
    // there is none.
    QString PrinterName() const;
    // Reads the list of printers again (the printer setup dialog does, when
    // it opens); the current printer stays chosen. Keeps the list by default.
    virtual void Refresh() {}
    // Why the print system's printers could not be read at the last reading
    // (it is gone, or does not answer); empty when it answered.
    virtual QString printSystemProblem() const { return {}; }
    // Whether the print system's queues are still being read for the first
    // time (the list holds what is known meanwhile); the printers listeners
    // are told when that ends.
    virtual bool queuesPending() const { return false; }

    // --- paper and orientation ---------------------------------------------
    virtual Orientation orientation() const = 0;
    // Throws PrinterError "印刷実行中です" while a job is open.
    virtual void setOrientation(Orientation orientation) = 0;
    // The driver's name of the current paper ("A4").
    virtual QString currentPaperName() const = 0;
    // Chooses a paper by one of the names of PaperNames(); throws
    // PrinterError for an unknown name or while a job is open.
    virtual void setPaperName(const QString& name) = 0;

    // --- facts of the device -----------------------------------------------
    // The printable area in device pixels (HORZRES, VERTRES).
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Throws PrinterError when the device context cannot be obtained.
    virtual int GetDeviceCaps(DeviceCap cap) const = 0;
    // The paper code of the device mode (Windows DMPAPER numbering: A4 9,
    // Letter 1, a driver-defined size 256). Throws PrinterError when there
    // is no device mode.
    virtual int PaperCode() const = 0;
    // The names of all papers the driver offers, in the driver's order.
    virtual QStringList PaperNames() const = 0;
    // The same for printer `index` of Printers(), without choosing it; by
    // default known for the current printer only.
    virtual QStringList PaperNamesOf(int index) const {
        return index == PrinterIndex() ? PaperNames() : QStringList();
    }
    // The font families a job on this printer can use.
    virtual QStringList Fonts() const = 0;

    // --- colour mode and quality -------------------------------------------
    // The colour modes the current printer offers, as IPP print-color-mode
    // keywords ("color", "monochrome", ...), and the one its jobs ask for;
    // a printer that names none offers an empty list and no mode.
    virtual QStringList colorModes() const { return {}; }
    virtual QString colorMode() const { return {}; }
    // Throws PrinterError for a mode the printer does not offer or while a
    // job is open.
    virtual void setColorMode(const QString& /*mode*/) {}
    // The print qualities the current printer offers ("draft", "normal",
    // "high") and the one its jobs ask for; none when it names none.
    virtual QStringList qualities() const { return {}; }
    virtual QString quality() const { return {}; }
    virtual void setQuality(const QString& /*quality*/) {}
    // The same of printer `index` of Printers(), without choosing it.
    virtual QStringList colorModesOf(int index) const {
        return index == PrinterIndex() ? colorModes() : QStringList();
    }
    virtual QStringList qualitiesOf(int index) const {
        return index == PrinterIndex() ? qualities() : QStringList();
    }
    // Whether printer `index` of Printers() was found on the network and
    // has no queue of the print system's own.
    virtual bool isNetworkPrinter(int /*index*/) const { return false; }

    // --- state and supplies -------------------------------------------------
    // The current printer's state and supplies as the print system last
    // heard them (no network); nothing for a printer that has no status
    // (the built-in PDF printer). Throws PrinterError when the print system
    // cannot tell.
    virtual std::optional<PrinterStatus> queueStatus() const { return std::nullopt; }
    // A question to the current printer itself, to be run on a thread of
    // its own: it owns what it uses and can outlive the printer object; it
    // throws PrinterError when the printer cannot be reached. Empty when the
    // printer cannot be asked.
    virtual std::function<PrinterStatus()> deviceStatusQuestion() const { return {}; }
    // A question to the current printer itself for the colour profiles it
    // says it has, to be run on a thread of its own like the one above.
    // Empty when the printer cannot be asked (the built-in PDF printer).
    virtual std::function<std::vector<ReportedPrinterProfile>()> reportedProfilesQuestion() const { return {}; }

    // --- changes the printer object makes by itself ------------------------
    // Runs `listener` on the event loop's thread each time Printers()
    // changes without being asked (a printer found on the network, or gone
    // from it); the index follows the current printer. Returns an id for
    // removePrintersListener.
    int addPrintersListener(std::function<void()> listener) const;
    void removePrintersListener(int id) const;

    // --- print job -----------------------------------------------------------
    virtual QString Title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // Opens a job; throws PrinterError when one is open or the printer
    // refuses to begin.
    virtual void BeginDoc() = 0;
    // Ends the open job and sends its pages to the printer.
    virtual void EndDoc() = 0;
    // Ends the current page of the open job and starts a new one.
    virtual void NewPage() = 0;
    // Abandons the open job: nothing of it reaches the printer.
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    // The canvas of the job's page; valid between BeginDoc and EndDoc/Abort.
    virtual Canvas& canvas() = 0;

protected:
    void notifyPrintersChanged() const;

private:
    mutable std::map<int, std::function<void()>> listeners_;
    mutable int nextListener_ = 0;
};

}  // namespace vex
