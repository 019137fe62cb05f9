/*
 * Looks up the chosen printer's name with a range check, and keeps the listeners by rising id, so
 * they are told in the order they were added.
 */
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

int Printer::addPrintersListener(std::function<void()> listener) const {
    listeners_.emplace(++nextListener_, std::move(listener));
    return nextListener_;
}

void Printer::removePrintersListener(int id) const { listeners_.erase(id); }

void Printer::notifyPrintersChanged() const {
    // A listener may remove itself or another while the list is told.
    const std::map<int, std::function<void()>> listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // Checking the live map keeps a listener removed during the round from running on captures
        // that may be gone.
        if (listeners_.count(id)) listener();
    }
}

}  // namespace vex
