#pragma once

#include <QString>

#include "platform/printer.h"

namespace vex {

// What the printer setup dialog chooses: a printer of the printer list,
// one of its papers, the orientation, and the colour mode and quality
// (empty: the printer names none, or the choice leaves them as they are).
struct PrinterChoice {
    int printerIndex = -1;
    QString paperName;
    Orientation orientation = Orientation::Portrait;
    QString colorMode;
    QString quality;
};

// Whether a job in colour mode `mode` prints in colour.
bool printsInColor(const QString& mode);

// The printer object's current printer, paper and orientation.
PrinterChoice currentChoice(const Printer& printer);

// Makes the choice the printer's: the printer first (which brings its own
// default paper and orientation), then the paper, the orientation, the
// colour mode and the quality;
// only what differs is set. When the printer refuses a step (a job is
// open, the paper is unknown), it is set back to what it was as far as it
// lets itself and the error propagates.
void applyPrinterChoice(Printer& printer, const PrinterChoice& choice);

}  // namespace vex
