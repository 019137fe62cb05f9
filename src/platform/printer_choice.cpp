/*
 * Reads a printer's settings as one value and applies such a value step by step.
 * applyPrinterChoice takes a snapshot first; when a step throws, it runs the same steps again with
 * the snapshot.
 */
#include "platform/printer_choice.h"

namespace vex {

PrinterChoice currentChoice(const Printer& printer) {
    return PrinterChoice{printer.PrinterIndex(), printer.currentPaperName(), printer.orientation(),
                         printer.colorMode(), printer.quality()};
}

bool printsInColor(const QString& mode) {
    return mode == QLatin1String("color") || mode == QLatin1String("auto");
}

namespace {

void setChoice(Printer& printer, const PrinterChoice& choice) {
    if (choice.printerIndex != printer.PrinterIndex()) printer.SetPrinterIndex(choice.printerIndex);
    // The current paper is read after the printer was switched, so the comparison is with the new
    // printer's paper. An empty name leaves that paper alone.
    if (!choice.paperName.isEmpty() && choice.paperName != printer.currentPaperName()) {
        printer.setPaperName(choice.paperName);
    }
    if (choice.orientation != printer.orientation()) printer.setOrientation(choice.orientation);
    if (!choice.colorMode.isEmpty() && choice.colorMode != printer.colorMode()) {
        printer.setColorMode(choice.colorMode);
    }
    if (!choice.quality.isEmpty() && choice.quality != printer.quality()) printer.setQuality(choice.quality);
}

}  // namespace

void applyPrinterChoice(Printer& printer, const PrinterChoice& choice) {
    const PrinterChoice before = currentChoice(printer);
    try {
        setChoice(printer, choice);
    } catch (...) {
        try {
            // Steps that never took effect compare equal here and are skipped.
            setChoice(printer, before);
        } catch (...) {
            // The printer refuses this too; the first error is the one to
            // report.
        }
        throw;
    }
}

}  // namespace vex
