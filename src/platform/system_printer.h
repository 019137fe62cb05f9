#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "platform/print_queue.h"
#include "platform/printer.h"

namespace vex {

// The printer object over the print system: the CUPS queues Qt lists plus
// one built-in PDF printer named "PDF" (600 dpi, the whole sheet printable),
// so that the program serves on a machine without printers.
//
// Device facts are derived from the queue's paper, its minimum margins and
// its default resolution, all in device pixels at that resolution and
// turned for landscape by this class: Qt keeps margins in portrait.
class SystemPrinter : public Printer {
public:
    static QString pdfPrinterName() { return QStringLiteral("PDF"); }

    // Whether the print system's queues are read when the printer object is
    // made: a PDF export needs only the built-in PDF printer, and skips the
    // print system altogether (Refresh reads the queues later). The window
    // has them read on a thread of their own while it builds its controls;
    // the first call that needs the list waits for the answer.
    enum class Queues { Read, ReadInBackground, PdfOnly };
    explicit SystemPrinter(Queues queues = Queues::Read);
    ~SystemPrinter() override;

    // Reads the list of printers again (the printer setup dialog does, when
    // it opens). The current printer stays chosen when it is still there.
    void refreshPrinters();

    // Asks for the output file of the built-in PDF printer when a job
    // begins; nothing means the user cancelled, which refuses the job.
    using OutputFilePrompt = std::function<std::optional<QString>()>;
    void setPdfOutputPrompt(OutputFilePrompt prompt) { pdfPrompt_ = std::move(prompt); }

    void Refresh() override { refreshPrinters(); }
    QStringList Printers() const override { return names(); }
    int PrinterIndex() const override { return index_; }
    void SetPrinterIndex(int index) override;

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
    struct Geometry {
        int fullWidth = 0, fullHeight = 0;  // device pixels, current orientation
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Geometry geometry() const;
    QPageLayout::Orientation qtOrientation() const {
        return orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    void ensureSelected() const;
    void loadPrinterSetup();
    void refuseWhilePrinting() const;
    // The printers, once the print system has answered a read begun in the
    // background.
    const QStringList& names() const;
    void takeQueues(const print_queue::Queues& queues) const;

    mutable std::future<print_queue::Queues> pendingQueues_;
    mutable QStringList names_;
    mutable QString defaultName_;  // the print system's default queue, when it has one
    int index_ = -1;
    Orientation orientation_ = Orientation::Portrait;
    QPageSize pageSize_{QPageSize::A4};
    QList<QPageSize> papers_;
    QMarginsF portraitMarginsPt_;  // the queue's minimum margins, portrait, in points
    int dpiX_ = 600, dpiY_ = 600;
    QString title_;
    OutputFilePrompt pdfPrompt_;
    int lastJobId_ = 0;

    struct Job;
    std::unique_ptr<Job> job_;
};

}  // namespace vex
