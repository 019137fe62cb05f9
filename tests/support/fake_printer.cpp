/*
 * Simulates a printer in memory by checking each request against the current selection, the open
 * job and the failure switches a test has set. An open job is nothing more than an existing
 * canvas_: BeginDoc creates it, drawing is recorded on it, and EndDoc or Abort moves the recorded
 * calls into jobs and destroys it. Changes of printer, orientation, colour mode and paper are
 * refused while it exists.
 */
#include "support/fake_printer.h"

namespace vex::test {

void FakePrinter::SetPrinterIndex(int index) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    if (failSelect || printers.isEmpty()) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    // -1 asks for the default printer. defaultIndex passes the same range check, and a failed
    // check leaves the earlier selection in place.
    if (index == -1) index = defaultIndex;
    if (index < 0 || index >= printers.size()) throw PrinterError(QStringLiteral("プリンタの番号が範囲外です"));
    index_ = index;
    // The chosen printer's own setup: its default paper, portrait.
    orientation_ = Orientation::Portrait;
    paperName = defaultPapers.value(printers.at(index), defaultPaper);
}

void FakePrinter::ensureSelected() const {
    if (index_ < 0) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
}

// Takes portrait margins whatever the orientation: 100 left and 100 right on the 4960 wide sheet
// leave a pageWidth of 4760.
void FakePrinter::setMargins(int left, int top, int right, int bottom) {
    offsetX = left;
    offsetY = top;
    pageWidth = physicalWidth - left - right;
    pageHeight = physicalHeight - top - bottom;
}

void FakePrinter::setOrientation(Orientation orientation) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    orientation_ = orientation;
    // Records each accepted call, even one that changes nothing; the reset to portrait in
    // SetPrinterIndex is not recorded.
    orientationChanges.push_back(orientation);
}

void FakePrinter::setColorMode(const QString& mode) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    ensureSelected();
    // Compared with regard to case, unlike the paper names.
    if (!offeredColorModes.contains(mode))
        throw PrinterError(QStringLiteral("カラーモード %1 はこのプリンタにありません").arg(mode));
    jobColorMode = mode;
}

void FakePrinter::setPaperName(const QString& name) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    ensureSelected();
    for (qsizetype i = 0; i < paperNames.size(); ++i) {
        const bool byKey = i < paperKeys.size() && paperKeys.at(i).compare(name, Qt::CaseInsensitive) == 0;
        if (byKey || paperNames.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            // A match by key also stores the display name. The sheet size and paperCode stay as
            // they are.
            paperName = paperNames.at(i);
            return;
        }
    }
    throw PrinterError(QStringLiteral("用紙 %1 はこのプリンタにありません").arg(name));
}

int FakePrinter::PageWidth() const {
    ensureSelected();
    if (failPageSize) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    return landscape() ? pageHeight : pageWidth;
}

int FakePrinter::PageHeight() const {
    ensureSelected();
    if (failPageSize) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    return landscape() ? pageWidth : pageHeight;
}

// With portrait margins of 100 left, 50 top and 200 bottom, the offsets are 100 and 50 in
// portrait, and 200 and 100 in landscape.
int FakePrinter::GetDeviceCaps(DeviceCap cap) const {
    ensureSelected();
    if (failDeviceCaps) throw PrinterError(QStringLiteral("プリンタのデバイスコンテキストがありません"));
    switch (cap) {
        case DeviceCap::LogPixelsX: return landscape() ? dpiY : dpiX;
        case DeviceCap::LogPixelsY: return landscape() ? dpiX : dpiY;
        // Landscape lays the content's top along the paper's left edge.
        case DeviceCap::PhysicalOffsetX: return landscape() ? bottomMargin() : offsetX;
        case DeviceCap::PhysicalOffsetY: return landscape() ? offsetX : offsetY;
        case DeviceCap::PhysicalWidth: return landscape() ? physicalHeight : physicalWidth;
        case DeviceCap::PhysicalHeight: return landscape() ? physicalWidth : physicalHeight;
    }
    return 0;
}

int FakePrinter::PaperCode() const {
    ensureSelected();
    if (failPaperCode) throw PrinterError(QStringLiteral("デバイスモードがありません"));
    return paperCode;
}

QStringList FakePrinter::PaperNames() const {
    ensureSelected();
    if (failPaperNames) throw PrinterError(QStringLiteral("デバイスモードがありません"));
    return paperNames;
}

void FakePrinter::BeginDoc() {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    ensureSelected();
    if (refuseBegin) throw PrinterError(QStringLiteral("印刷を開始できません"));
    // Counted only once the job is accepted. Title and orientation are copied below, so a later
    // setTitle does not rename the open job.
    ++beginCount;
    canvas_ = std::make_unique<RecordingCanvas>();
    jobOrientation_ = orientation_;
    jobTitle_ = title_;
    jobPages_ = 1;
    if (onBegin) onBegin();
}

// All pages share one canvas, so a job's calls run on across pages. A failed call leaves the job
// open and its page count unchanged.
void FakePrinter::NewPage() {
    if (!canvas_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    if (failNewPage) throw PrinterError(QStringLiteral("新しいページを始められません"));
    ++jobPages_;
}

void FakePrinter::EndDoc() {
    if (!canvas_) return;
    // The job is over either way; one whose end failed reached nothing.
    jobs.push_back(Job{jobTitle_, jobOrientation_, std::move(canvas_->calls), failEndDoc, jobPages_});
    // Closed before the throw, so that Printing() is already false for the caller and a following
    // Abort adds no second job.
    canvas_.reset();
    if (failEndDoc) throw PrinterError(QStringLiteral("印刷データを作れませんでした"));
}

void FakePrinter::Abort() {
    if (!canvas_) return;
    jobs.push_back(Job{jobTitle_, jobOrientation_, std::move(canvas_->calls), true, jobPages_});
    canvas_.reset();
}

// The reference is valid only until EndDoc or Abort destroys the canvas.
Canvas& FakePrinter::canvas() {
    if (!canvas_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    return *canvas_;
}

}  // namespace vex::test
