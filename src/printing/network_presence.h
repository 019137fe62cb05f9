#pragma once

#include <QStringList>

namespace vex {

// Which printers found on the network are still there, from searches run in
// rounds. The service discovery of the print system reports a printer when
// it is announced but not when it leaves, so a printer is taken as gone
// once it is missing from `kMissedRounds` rounds in a row; a single round
// that misses it (an answer lost on a busy network) drops nothing.
class NetworkPresence {
  public:
    static constexpr int kMissedRounds = 2;

    // `present`: the printers an earlier search found, taken as there until
    // the rounds say otherwise.
    explicit NetworkPresence(const QStringList& present = {})
        : present_(present), missed_(present.size(), 0) {}

    // A printer reported in the current round: true when it is new.
    bool seen(const QString& name);
    // A printer reported as gone in the current round.
    void lost(const QString& name);
    // Ends the round: the printers missing from enough rounds, no longer
    // present.
    QStringList endRound();

    const QStringList& present() const { return present_; }

  private:
    QStringList present_;
    QStringList seenThisRound_;
    QList<int> missed_;  // per printer of present_, the rounds missed in a row
};

}  // namespace vex
