#include "platform/printer.h"

#include "platform/error.h"

namespace vex {

QString Printer::PrinterName() const {
    const QStringList names = Printers();
    const int index = PrinterIndex();
    if (index < 0 || index >= names.size()) {
        throw PrinterError(QStringLiteral("プリンタが選択されていません"));
    }
    return names.at(index);
}

}  // namespace vex
