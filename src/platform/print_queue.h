#pragma once

#include <QString>

namespace vex {

// The print system's side of a queue, where Qt does not tell it.
namespace print_queue {

// The queue's default resolution in dots per inch (horizontal, vertical),
// or {0, 0} when the print system does not say.
struct Resolution {
    int x = 0;
    int y = 0;
};
Resolution defaultResolution(const QString& queue);

// Hands a finished PDF file to the queue as one job under the title and
// returns the print system's job id. Throws PrinterError when the print
// system refuses it.
int submitPdf(const QString& queue, const QString& pdfFile, const QString& title);

}  // namespace print_queue
}  // namespace vex
