#include "support/fake_printer.h"

namespace vex::test {

void FakePrinter::SetPrinterIndex(int index) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    if (failSelect || printers.isEmpty()) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    if (index == -1) index = defaultIndex;
    if (index < 0 || index >= printers.size()) throw PrinterError(QStringLiteral("プリンタの番号が範囲外です"));
    index_ = index;
}

void FakePrinter::setOrientation(Orientation orientation) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    orientation_ = orientation;
    orientationChanges.push_back(orientation);
}

void FakePrinter::setPaperName(const QString& name) {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    if (!paperNames.contains(name)) throw PrinterError(QStringLiteral("用紙 %1 はこのプリンタにありません").arg(name));
    paperName = name;
}

int FakePrinter::PageWidth() const {
    if (failPageSize) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    return landscape() ? pageHeight : pageWidth;
}

int FakePrinter::PageHeight() const {
    if (failPageSize) throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    return landscape() ? pageWidth : pageHeight;
}

int FakePrinter::GetDeviceCaps(DeviceCap cap) const {
    if (failDeviceCaps) throw PrinterError(QStringLiteral("プリンタのデバイスコンテキストがありません"));
    switch (cap) {
        case DeviceCap::LogPixelsX: return landscape() ? dpiY : dpiX;
        case DeviceCap::LogPixelsY: return landscape() ? dpiX : dpiY;
        case DeviceCap::PhysicalOffsetX: return landscape() ? offsetY : offsetX;
        case DeviceCap::PhysicalOffsetY: return landscape() ? offsetX : offsetY;
        case DeviceCap::PhysicalWidth: return landscape() ? physicalHeight : physicalWidth;
        case DeviceCap::PhysicalHeight: return landscape() ? physicalWidth : physicalHeight;
    }
    return 0;
}

int FakePrinter::PaperCode() const {
    if (failPaperCode) throw PrinterError(QStringLiteral("デバイスモードがありません"));
    return paperCode;
}

QStringList FakePrinter::PaperNames() const {
    if (failPaperNames) throw PrinterError(QStringLiteral("デバイスモードがありません"));
    return paperNames;
}

void FakePrinter::BeginDoc() {
    if (Printing()) throw PrinterError(QStringLiteral("印刷実行中です"));
    if (refuseBegin) throw PrinterError(QStringLiteral("印刷を開始できません"));
    ++beginCount;
    canvas_ = std::make_unique<RecordingCanvas>();
    jobOrientation_ = orientation_;
    jobPages_ = 1;
    if (onBegin) onBegin();
}

void FakePrinter::NewPage() {
    if (!canvas_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    ++jobPages_;
}

void FakePrinter::EndDoc() {
    if (!canvas_) return;
    jobs.push_back(Job{title_, jobOrientation_, std::move(canvas_->calls), false, jobPages_});
    canvas_.reset();
}

void FakePrinter::Abort() {
    if (!canvas_) return;
    jobs.push_back(Job{title_, jobOrientation_, std::move(canvas_->calls), true, jobPages_});
    canvas_.reset();
}

Canvas& FakePrinter::canvas() {
    if (!canvas_) throw PrinterError(QStringLiteral("印刷が開始されていません"));
    return *canvas_;
}

}  // namespace vex::test
