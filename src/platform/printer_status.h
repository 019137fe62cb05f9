#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace vex {

// What a printer says of its state and its supplies, as plain data read from
// its IPP attributes: the print system's copy of them on a queue (the
// marker-* attributes, learnt from the last job) or the printer's own answer
// (printer-supply, and marker-* where it gives them). No widget, no library.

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
// The reason a printer-state-reasons value stands for; nothing for "none"
// or an empty value.
std::optional<StateReason> stateReason(const QString& value);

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

// Whether the printer behind a queue with this status can be asked for its
// own: an IPP printer, or one announced on the network (a queue that
// writes files, such as cups-pdf, cannot). A status that names no device
// may be asked.
bool canAskDevice(const PrinterStatus& queue);

// The attributes of a status, each with its values as text (integers and
// enums in decimal, booleans "true"/"false"), by IPP name.
using StatusAttributes = QMap<QString, QStringList>;

// The attributes the status is made of, for a Get-Printer-Attributes request.
const QStringList& statusAttributeNames();

// The values of one option of a print system destination: CUPS joins the
// values of a multi-valued attribute with commas and puts a backslash
// before blanks, backslashes and quotes within each value, but not before
// a comma. A comma followed by an escaped blank (", ") is therefore taken
// as part of a value ("Black, Photo"): the print system never writes a
// blank after its own separator.
QStringList splitOptionValues(const QString& value);

// The status the attributes describe. The supplies come from marker-*
// when the printer gives marker-levels (names, exact colours and low and
// high levels, as the print system and desktop tools show them), else from
// printer-supply with printer-supply-description as names. Lists of
// different lengths are read up to the length of marker-levels; a missing
// name, colour or type is left empty.
PrinterStatus parsePrinterStatus(const StatusAttributes& attributes);

// The status of a queue after its printer answered for itself: the
// printer's model, location, supplies and their time where it gives them
// (its levels are current, the queue's date from its last job); the worse
// of the two states (stopped over printing over idle), jobs accepted only
// when both accept them, and the reasons of both.
PrinterStatus mergeStatus(const PrinterStatus& queue, const PrinterStatus& device);

// The supplies of printer-supply values ("index=…;class=…;type=…;level=…;
// colorantname=…;") and their descriptions, in the printer's order.
QList<Supply> parsePrinterSupply(const QStringList& supplies, const QStringList& descriptions);

// The colours of a marker-colors value: "#RRGGBB", several joined for a
// multi-colour cartridge, or "none" (no colour).
QStringList markerColors(const QString& value);

// The kind of a supply of the given type keyword (marker-types or
// printer-supply type), low and high levels, and whether the printer calls
// it a receptacle that is filled.
SupplyKind supplyKind(const QString& type, int low, int high, bool receptacle = false);

}  // namespace vex
