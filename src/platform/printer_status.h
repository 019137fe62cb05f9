#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vex {

// What a printer says of its state and its supplies, as plain data: the
// print system's copy on a queue (the marker-* attributes, learnt from the
// last job) or the printer's own answer. No widget, no library; the reading
// from IPP attributes is printing/printer_status_reading.h.

// What a supply is, as far as it matters to the reader: something used up
// (ink, toner, other), or a receptacle that fills up (waste ink or toner),
// whose high level is the warning and whose low level means nothing.
enum class SupplyKind { Ink, Toner, Waste, Other };

// Levels that are not a percentage (IPP marker-levels).
constexpr int kLevelUnavailable = -1;
constexpr int kLevelUnknown = -2;
constexpr int kLevelSomeLeft = -3;  // unknown, but not empty

struct Supply {
    QString name;
    QStringList colors;  // "#RRGGBB" each; several for a multi-colour cartridge; none when it has no colour
    int level = kLevelUnknown;  // 0-100, or one of the values above
    QString type;        // the printer's own keyword ("ink", "toner", "wasteInk", "waste-toner", ...)
    SupplyKind kind = SupplyKind::Other;
    int low = -1;        // the level at or under which it runs low (-1: not given)
    int high = -1;       // the level at or over which a receptacle is nearly full (-1: not given)

    bool levelKnown() const { return level >= 0; }
    bool isReceptacle() const { return kind == SupplyKind::Waste; }
    // A consumable at or under its low level; never a receptacle.
    bool runsLow() const { return !isReceptacle() && levelKnown() && low > 0 && level <= low; }
    // A receptacle at or over its high level.
    bool nearlyFull() const { return isReceptacle() && levelKnown() && high > 0 && level >= high; }
};

// One printer-state-reasons value: its keyword without the suffix, and how
// it is to be shown, which the suffix says (none: an error, as IPP reads it).
enum class ReasonSeverity { Report, Warning, Error };
struct StateReason {
    QString keyword;
    ReasonSeverity severity = ReasonSeverity::Error;
};

// IPP printer-state.
enum class PrinterState { Unknown = 0, Idle = 3, Processing = 4, Stopped = 5 };

struct PrinterStatus {
    QString makeAndModel;
    QString location;
    PrinterState state = PrinterState::Unknown;
    std::optional<bool> accepting;  // nothing when it does not say
    QList<StateReason> reasons;     // "none" left out
    QStringList alerts;             // printer-alert values, as the printer gives them
    QList<Supply> supplies;
    long long changeTime = 0;       // when the levels were reported, UNIX time; 0 when not said
    bool levelsReported = false;    // whether any level was reported at all
    QString deviceUri;              // where the print system sends the queue's jobs, when it says
};

}  // namespace vex
