// The print queue where no CUPS is available: the queue's defaults are
// unknown (the printer object falls back to 600 dpi) and a finished job
// cannot be handed on; the built-in PDF printer still works.
#include <QPrinterInfo>
#include <utility>

#include "platform/error.h"
#include "platform/print_queue.h"

namespace vex::print_queue {

Queues queues() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

Resolution defaultResolution(const QString& /*queue*/) { return {}; }

int submitPdf(const QString& queue, const QByteArray& /*pdf*/, const QString& /*title*/,
              const JobPaper& /*paper*/) {
    throw PrinterError(QStringLiteral("%1 への印刷はこの環境では使えません。PDF プリンタを使ってください").arg(queue));
}

std::optional<QString> unreachableReason() {
    return QStringLiteral("この環境には印刷システムがありません");
}

void setAfterJobCreatedHook(std::function<void(int jobId)> /*hook*/) {}

}  // namespace vex::print_queue
