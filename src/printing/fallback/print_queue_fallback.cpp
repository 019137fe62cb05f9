// The print queue where no CUPS is available: the printers and their
// papers as Qt's print support knows them; a finished job cannot be handed
// on, and no network printers are searched for. The built-in PDF printer
// still works.
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <utility>

#include "platform/error.h"
#include "printing/print_queue.h"

namespace vex::print_queue {

namespace {

int hundredths(qreal millimetres) { return static_cast<int>(std::lround(millimetres * 100)); }

}  // namespace

Queues queues() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

std::optional<Queues> namedQueue(const QString& name) {
    const QString wanted = name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
    if (wanted.isEmpty() || QPrinterInfo::printerInfo(wanted).isNull()) return std::nullopt;
    Queues queues;
    queues.names << wanted;
    if (wanted == QPrinterInfo::defaultPrinterName()) queues.defaultName = wanted;
    return queues;
}

void discover(int /*msec*/, const std::atomic<bool>& /*cancel*/, const DiscoveryReport& /*report*/,
              const QStringList& /*present*/) {}

Facts facts(const QString& printer) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull()) throw PrinterError(QStringLiteral("プリンタ %1 の情報を読めません").arg(printer));
    Facts result;
    QPrinter device(info, QPrinter::HighResolution);
    for (const QPageSize& size : info.supportedPageSizes()) {
        device.setPageSize(size);
        QPageLayout layout = device.pageLayout();
        layout.setUnits(QPageLayout::Millimeter);
        const QMarginsF m = layout.minimumMargins();
        const QSizeF mm = size.size(QPageSize::Millimeter);
        result.media.append(MediaSize{size.key(), hundredths(mm.width()), hundredths(mm.height()),
                                      hundredths(m.left()), hundredths(m.bottom()), hundredths(m.right()),
                                      hundredths(m.top())});
    }
    result.defaultMedia = info.defaultPageSize().key();
    if (info.supportedColorModes().contains(QPrinter::Color)) result.colorModes = {QStringLiteral("monochrome"), QStringLiteral("color")};
    return result;
}

int submitPdf(const QString& queue, const QByteArray& /*pdf*/, const QString& /*title*/,
              const JobOptions& /*options*/, const std::atomic<bool>* /*cancel*/) {
    throw PrinterError(QStringLiteral("%1 への印刷はこの環境では使えません。PDF プリンタを使ってください").arg(queue));
}

std::optional<QString> unreachableReason() {
    return QStringLiteral("この環境には印刷システムがありません");
}

std::optional<QString> noDefaultReason() {
    if (!QPrinterInfo::defaultPrinter().isNull()) return std::nullopt;
    return QStringLiteral("none is set");
}

void setAfterJobCreatedHook(std::function<void(int jobId)> /*hook*/) {}

}  // namespace vex::print_queue
