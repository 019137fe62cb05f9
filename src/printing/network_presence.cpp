/*
 * Keeps present_ and missed_ matched index by index as seen() and lost() record reports, which
 * endRound() turns into miss counts before clearing the round.
 */
#include "printing/network_presence.h"

namespace vex {

bool NetworkPresence::seen(const QString& name) {
    if (!seenThisRound_.contains(name)) seenThisRound_.append(name);
    if (present_.contains(name)) return false;
    present_.append(name);
    missed_.append(0);
    return true;
}

void NetworkPresence::lost(const QString& name) {
    seenThisRound_.removeAll(name);
    const qsizetype i = present_.indexOf(name);
    if (i < 0) return;
    present_.removeAt(i);
    missed_.removeAt(i);
}

QStringList NetworkPresence::endRound() {
    QStringList gone;
    // Runs backwards so that a removal shifts only entries already visited; prepending keeps the
    // names in the order of present_.
    for (qsizetype i = present_.size() - 1; i >= 0; --i) {
        if (seenThisRound_.contains(present_.at(i))) {
            missed_[i] = 0;
        } else if (++missed_[i] >= kMissedRounds) {
            gone.prepend(present_.at(i));
            present_.removeAt(i);
            missed_.removeAt(i);
        }
    }
    seenThisRound_.clear();
    return gone;
}

}  // namespace vex
