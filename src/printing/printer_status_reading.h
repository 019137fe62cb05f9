#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/printer_status.h"

namespace vex {

// Reading a printer's state and supplies from its IPP attributes, as the
// print system's destination gives them (comma-joined options) and as the
// printer itself answers (one value each). Plain text in, plain data out.

// The reason a printer-state-reasons value stands for; nothing for "none"
// or an empty value.
std::optional<StateReason> stateReason(const QString& value);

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
