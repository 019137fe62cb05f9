/*
 * Sorts printers by rank first and by name within a rank, on a copy that is returned.
 */
#include "platform/printer_list_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace vex {

QList<ListedPrinter> printerListOrder(QList<ListedPrinter> printers, const QString& last) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto rank = [&last](const ListedPrinter& printer) {
        // The name is tested before the network flag, so a network printer named like `last` also
        // goes to the end.
        return printer.name == last ? 2 : printer.network ? 1 : 0;
    };
    std::stable_sort(printers.begin(), printers.end(), [&](const ListedPrinter& a, const ListedPrinter& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        const int byName = collator.compare(a.name, b.name);
        // Names the collation holds equal still keep one order.
        return byName != 0 ? byName < 0 : a.name < b.name;
    });
    return printers;
}

}  // namespace vex
