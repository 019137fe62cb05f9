#pragma once

#include <QString>
#include <optional>

#include "printing/paper_catalogue.h"
#include "printing/print_queue.h"

namespace vex::printer_facts {

// What a printer says of its papers and resolution is checked before any
// of it is used: a printer may report nonsense (margins wider than the
// paper, a resolution of two billion dots per inch), and the sheet
// arithmetic in device pixels must never see a negative or overflowing
// number.

// The resolutions the program prints at, in dots per inch.
constexpr int kMinDpi = 72;
constexpr int kMaxDpi = 9600;
// The longest side of a paper the program takes: 10 m, in hundredths of a
// millimetre (at the highest resolution still far within an int of pixels).
constexpr int kMaxPaperSide = 1000000;
// The least printable width and length of a paper: 1 mm, at least two
// pixels at the lowest resolution.
constexpr int kMinPrintable = 100;

// Why a paper row cannot be used, naming the paper (in Japanese), or
// nothing for a usable one: a side not above 0 or longer than 10 m, a
// negative margin, margins that leave less than 1 mm of the paper to print
// on across or down.
std::optional<QString> paperFault(const MediaSize& row);

// Why a resolution cannot be used, or nothing: {0, 0} is a printer that
// does not say (the caller's fallback applies); any other value must lie
// within kMinDpi to kMaxDpi on both axes.
std::optional<QString> resolutionFault(const print_queue::Resolution& resolution);

// The facts of `printer` with every unusable paper row dropped. Throws
// PrinterError naming the printer and the fault when the resolution is
// unusable or no usable paper remains.
print_queue::Facts checkedFacts(const QString& printer, print_queue::Facts facts);

}  // namespace vex::printer_facts
