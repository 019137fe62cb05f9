#pragma once

#include <optional>

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/error.h"
#include "platform/printer.h"
#include "support/recording_canvas.h"

namespace vex::test {

// A printer whose every fact and failure a test sets, behaving as the
// real one does where the program depends on it (the printer contract
// suite in tests/printing/printer_contract_test.cpp runs against both):
// choosing a printer takes that printer's default paper and portrait;
// with no printer chosen, its facts and jobs throw; the job's title is the
// one set when the job begins. Facts are given for portrait and turned for
// landscape as the print system turns the page (the content's top along
// the paper's left edge, so the landscape left margin is the portrait
// bottom one). Finished and abandoned jobs are kept with what was drawn.
class FakePrinter : public Printer {
public:
    struct Job {
        QString title;
        Orientation orientation;
        std::vector<RecordingCanvas::Call> calls;
        bool aborted = false;  // abandoned, or its end failed: nothing reached the printer
        int pages = 1;
    };

    // --- settings a test may change ---------------------------------------
    QStringList printers{QStringLiteral("Office Printer"), QStringLiteral("PDF")};
    int defaultIndex = 0;
    bool failSelect = false;  // no printer can be selected
    // Portrait facts in device pixels.
    int dpiX = 600, dpiY = 600;
    int physicalWidth = 4960, physicalHeight = 7016;
    int offsetX = 0, offsetY = 0;
    int pageWidth = 4960, pageHeight = 7016;
    int paperCode = 9;
    // The current paper; choosing a printer sets it to that printer's
    // default paper (defaultPapers by printer name, else defaultPaper).
    QString paperName = QStringLiteral("A4");
    QString defaultPaper = QStringLiteral("A4");
    QMap<QString, QString> defaultPapers;
    QStringList paperNames{QStringLiteral("A4"), QStringLiteral("Letter")};
    // The print system's key of each paper of paperNames, in the same
    // order; setPaperName takes a name or a key, regardless of case.
    QStringList paperKeys{QStringLiteral("A4"), QStringLiteral("Letter")};
    QStringList fonts{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")};
    // The colour modes the printer offers (IPP keywords) and the one its jobs
    // ask for; by default it names none, as a printer without colour facts.
    QStringList offeredColorModes;
    QString jobColorMode;
    bool failDeviceCaps = false;   // no device context
    bool failPageSize = false;     // printable size unreadable
    bool failPaperCode = false;    // no device mode
    bool failPaperNames = false;   // the driver's paper list cannot be read
    bool refuseBegin = false;      // the printer refuses a job
    bool failEndDoc = false;       // the job cannot be handed on when it ends
    bool failNewPage = false;      // no further page can be started
    // Why the print system could not be read (empty: it answered).
    QString printSystemProblemText;
    // The print system's queues are still being read for the first time;
    // a test ends that with tellPrintersChanged.
    bool pendingQueues = false;
    // The state and supplies the print system has (none: no status, as the
    // built-in PDF printer), and the question to the printer itself (none:
    // it cannot be asked).
    std::optional<PrinterStatus> status;
    std::function<PrinterStatus()> deviceQuestion;
    // The printers found on the network, without a queue.
    QStringList networkPrinters;
    // Called after each BeginDoc, e.g. to press cancel.
    std::function<void()> onBegin;

    // --- what happened -----------------------------------------------------
    mutable int deviceQuestionsTaken = 0;  // calls of deviceStatusQuestion()
    std::vector<Job> jobs;            // ended or abandoned jobs
    std::vector<Orientation> orientationChanges;
    int beginCount = 0;
    int refreshCount = 0;             // readings of the printer list

    // --- Printer -------------------------------------------------------------
    QStringList Printers() const override { return printers; }
    QString printSystemProblem() const override { return printSystemProblemText; }
    bool queuesPending() const override { return pendingQueues; }
    // Tells the printers listeners that the list changed by itself.
    void tellPrintersChanged() const { notifyPrintersChanged(); }
    int PrinterIndex() const override { return index_; }
    void SetPrinterIndex(int index) override;
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    QString currentPaperName() const override { return paperName; }
    void setPaperName(const QString& name) override;
    int PageWidth() const override;
    int PageHeight() const override;
    int GetDeviceCaps(DeviceCap cap) const override;
    int PaperCode() const override;
    QStringList PaperNames() const override;
    // Every printer of the list offers the same papers.
    QStringList PaperNamesOf(int index) const override {
        return index >= 0 && index < printers.size() ? PaperNames() : QStringList();
    }
    void Refresh() override { ++refreshCount; }
    QStringList Fonts() const override { return fonts; }
    QStringList colorModes() const override { return offeredColorModes; }
    QString colorMode() const override { return jobColorMode; }
    void setColorMode(const QString& mode) override;
    std::optional<PrinterStatus> queueStatus() const override { return status; }
    std::function<PrinterStatus()> deviceStatusQuestion() const override {
        ++deviceQuestionsTaken;
        return deviceQuestion;
    }
    bool isNetworkPrinter(int index) const override {
        return index >= 0 && index < printers.size() && networkPrinters.contains(printers.at(index));
    }
    QString Title() const override { return title_; }
    void setTitle(const QString& title) override { title_ = title; }
    void BeginDoc() override;
    void EndDoc() override;
    void NewPage() override;
    void Abort() override;
    bool Printing() const override { return canvas_ != nullptr; }
    Canvas& canvas() override;

    // Sets the printable area from the portrait margins around it, in
    // device pixels, on the current sheet size.
    void setMargins(int left, int top, int right, int bottom);

    // The canvas of the open job, for inspecting it while it runs.
    RecordingCanvas* openCanvas() { return canvas_.get(); }

private:
    bool landscape() const { return orientation_ == Orientation::Landscape; }
    void ensureSelected() const;
    // The portrait margins the printable area leaves.
    int rightMargin() const { return physicalWidth - offsetX - pageWidth; }
    int bottomMargin() const { return physicalHeight - offsetY - pageHeight; }

    int index_ = -1;
    Orientation orientation_ = Orientation::Portrait;
    QString title_;
    std::unique_ptr<RecordingCanvas> canvas_;
    Orientation jobOrientation_ = Orientation::Portrait;
    QString jobTitle_;
    int jobPages_ = 1;
};

}  // namespace vex::test
