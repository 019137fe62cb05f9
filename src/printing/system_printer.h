#pragma once

#include <QList>
#include <QPageLayout>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <map>
#include <memory>
#include <optional>

#include "printing/print_queue.h"
#include "platform/printer.h"
#include "printing/sheet_pixels.h"

namespace vex {

// The printer object over the print system: its queues, the printers found
// on the network that have no queue, and one built-in PDF printer named
// "PDF" (600 dpi, the whole sheet printable), so that the program serves on
// a machine without printers.
//
// Device facts come from what the printer itself says through the print
// system (its papers with their sizes and least margins in hundredths of a
// millimetre, its default resolution, its colour modes and qualities),
// converted once to device pixels at its resolution and turned for
// landscape by this class. Questions that can wait on the network run on a
// thread of their own under a time limit (print_system_wait.h).
class SystemPrinter : public Printer {
public:
    static QString pdfPrinterName() { return builtInPrinterName(); }

    // Whether the print system's queues are read when the printer object is
    // made: a PDF export needs only the built-in PDF printer, and skips the
    // print system altogether (Refresh reads the queues later). The window
    // has them read on a thread of their own while it builds its controls;
    // the first call that needs the list waits for the answer. A command
    // that prints on one printer reads that queue alone (ReadOne: `only`, or
    // the default queue when empty), and the whole list only when the print
    // system has no such queue or does not answer, so that what it says
    // then is what the whole list says. ReadLater, the window's: the queues
    // are read on a thread of their own and nothing waits for them; until
    // they come the list holds the built-in PDF printer (and the printers
    // found on the network), and the printers listeners are told when they
    // come, or when the time limit passes without them (printSystemProblem
    // then says so); an answer after the limit still joins the list.
    enum class Queues { Read, ReadInBackground, PdfOnly, ReadOne, ReadLater };
    explicit SystemPrinter(Queues queues = Queues::Read, const QString& only = {});
    ~SystemPrinter() override;

    // Reads the list of printers again (the printer setup dialog does, when
    // it opens). The current printer stays chosen when it is still there.
    void refreshPrinters();

    // Asks for the output file of the built-in PDF printer when a job
    // begins; nothing means the user cancelled, which refuses the job.
    using OutputFilePrompt = std::function<std::optional<QString>()>;
    void setPdfOutputPrompt(OutputFilePrompt prompt) { pdfPrompt_ = std::move(prompt); }

    // Every later job draws through the canvas `filter` makes over the
    // job's own page canvas (a proofed PDF export turns each colour on its
    // way to the page); an empty filter draws on the page itself.
    using CanvasFilter = std::function<std::unique_ptr<Canvas>(Canvas& page)>;
    void setCanvasFilter(CanvasFilter filter) { canvasFilter_ = std::move(filter); }

    void Refresh() override { refreshPrinters(); }
    QStringList Printers() const override { return names(); }
    int PrinterIndex() const override { return index_; }
    void SetPrinterIndex(int index) override;
    // Chooses the printer at `index` (-1: the default one, as
    // SetPrinterIndex) by its name alone, without asking its papers: its
    // status needs none, and a printer whose papers are unusable still has
    // one. Its papers, sizes and resolution are unknown until
    // SetPrinterIndex chooses it: the calls that need them refuse with the
    // printer's error.
    void choosePrinterForStatus(int index);

    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    QString currentPaperName() const override;
    void setPaperName(const QString& name) override;

    int PageWidth() const override;
    int PageHeight() const override;
    int GetDeviceCaps(DeviceCap cap) const override;
    int PaperCode() const override;
    QStringList PaperNames() const override;
    QStringList PaperNamesOf(int index) const override;
    QStringList Fonts() const override;

    QStringList colorModes() const override;
    QString colorMode() const override { return setup_.colorMode; }
    void setColorMode(const QString& mode) override;
    QStringList qualities() const override;
    QString quality() const override { return setup_.quality; }
    void setQuality(const QString& quality) override;
    QStringList colorModesOf(int index) const override;
    QStringList qualitiesOf(int index) const override;
    bool isNetworkPrinter(int index) const override;
    QString printSystemProblem() const override;
    bool queuesPending() const override;
    std::optional<PrinterStatus> queueStatus() const override;
    std::function<PrinterStatus()> deviceStatusQuestion() const override;
    std::function<std::vector<ReportedPrinterProfile>()> reportedProfilesQuestion() const override;

    // Looks for printers on the network that have no queue, on a thread of
    // its own for up to `msec`, and adds each to Printers() as it is found
    // (after the queues, before the PDF printer) and drops it when it
    // leaves, unless it is the current printer; the printers listeners are
    // told on the event loop's thread. The search ends when the printer
    // object goes. Once it has ended, refreshPrinters() begins it again for
    // as long, and printers an earlier search found that are no longer
    // announced are dropped then.
    void searchNetwork(int msec);
    // Searches the network on this thread until the printer `name` is found
    // or `msec` have passed; true when it is then among Printers(). Not
    // when the print system could not be read for its queues: the search
    // goes through it too, and would wait for it as long once more.
    bool findNetworkPrinter(const QString& name, int msec);

    QString Title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    void BeginDoc() override;
    void EndDoc() override;
    void NewPage() override;
    void Abort() override;
    bool Printing() const override;
    Canvas& canvas() override;

    bool isPdfPrinter() const;
    // The print system's id of the last job EndDoc handed to a queue; 0
    // before the first.
    int lastJobId() const { return lastJobId_; }

private:
    // The current printer's setup: its papers (one per size), the chosen
    // one, its resolution, colour modes and qualities with the chosen ones.
    struct Setup {
        QList<MediaSize> papers;
        int paper = 0;
        int dpi = 600;
        QStringList colorModes;
        QString colorMode;
        QStringList qualities;
        QString quality;
    };
    static Setup setupFrom(const print_queue::Facts& facts);
    const MediaSize& paper() const;
    SheetPixels geometry() const;
    void ensureSelected() const;
    // The index SetPrinterIndex chooses for `index` (-1: the default), or
    // the error why none.
    int chosenIndex(int index) const;
    void refuseWhilePrinting() const;
    // The printers, once the print system has answered a read begun in the
    // background.
    const QStringList& names() const;
    void takeQueues(const print_queue::Queues& queues) const;
    // The list rebuilt from the queues and the network printers; the
    // current printer stays in it, and the index follows it.
    void rebuildNames() const;
    // What printer `name` says of itself: asked once per reading of the
    // list (the PDF printer's are the program's own).
    const print_queue::Facts& factsOf(const QString& name) const;
    // Takes in what the network search found or lost; true when the list
    // changed.
    bool takeNetworkChanges();

    // A reading of the queues begun in the background, with its answer
    // when it comes; the thread keeps it alive when the wait is given up.
    struct BackgroundRead {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<print_queue::Queues> answer;
        std::chrono::steady_clock::time_point deadline;
        // ReadLater: on the event loop's thread only. Whether the answer
        // was taken in, whether the limit passed first, and what to do on
        // either (cleared when the printer object goes).
        bool taken = false;
        bool timedOut = false;
        std::function<void()> arrived;
        std::function<void()> limitPassed;
    };
    void startBackgroundRead(bool later);
    // ReadLater: takes in an answer that is there; true when it did.
    bool takeLaterQueues() const;
    QString noAnswerMessage() const;
    void readOne(const QString& name);
    mutable std::shared_ptr<BackgroundRead> pendingQueues_;
    std::shared_ptr<BackgroundRead> laterQueues_;  // ReadLater's reading
    mutable QString problem_;  // why the print system could not be read, at the last reading
    mutable QStringList queueNames_;  // the print system's queues
    mutable QStringList names_;       // queues, network printers, the PDF printer
    mutable QString defaultName_;     // the print system's default queue, when it has one
    mutable int index_ = -1;
    QStringList network_;             // printers found on the network, in the order found
    mutable std::map<QString, print_queue::Facts> facts_;
    Orientation orientation_ = Orientation::Portrait;
    Setup setup_;
    QString title_;
    OutputFilePrompt pdfPrompt_;
    int lastJobId_ = 0;

    struct Search;
    std::shared_ptr<Search> search_;
    int searchMsec_ = 0;  // how long the window's search lasts; 0 before one

    struct Job;
    std::unique_ptr<Job> job_;
    CanvasFilter canvasFilter_;
};

}  // namespace vex
