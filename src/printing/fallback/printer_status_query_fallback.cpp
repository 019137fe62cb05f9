// A printer's status where no CUPS is available: neither a queue's nor a
// printer's status can be read.
#include "platform/error.h"
#include "printing/printer_status_query.h"

namespace vex::print_queue {

PrinterStatus queueStatus(const QString& printer) {
    throw PrinterError(QStringLiteral("この環境ではプリンタ %1 の状態を読めません").arg(printer));
}

PrinterStatus deviceStatus(const QString& printer, int /*timeoutMs*/) {
    throw PrinterError(QStringLiteral("この環境ではプリンタ %1 に状態を問い合わせられません").arg(printer));
}

}  // namespace vex::print_queue
