#pragma once

#include <QList>
#include <QStringList>

namespace vex {

// A printer as a printer list shows it: its name and whether it was found
// on the network without a queue of the print system's own.
struct ListedPrinter {
    QString name;
    bool network = false;
};

// The order a printer list shows: the print system's queues first, then
// the printers found on the network, each group by name as the user's
// language sorts names (case aside); the built-in printer `last` (if
// listed) at the end.
QList<ListedPrinter> printerListOrder(QList<ListedPrinter> printers, const QString& last);

}  // namespace vex
