#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace vex::test {

// True when poppler's pdftoppm is there to rasterise printed pages.
bool canRasterisePdf();

// The first page of a PDF file as an image at `dpi`, or nothing when it
// cannot be rasterised.
std::optional<QImage> rasterisePdf(const QString& pdfFile, int dpi);

// Waits until the file exists and is a complete PDF (its last bytes hold
// "%%EOF"), as a print system writes it; false after `timeoutMs`.
bool waitForCompletePdf(const QString& pdfFile, int timeoutMs);

}  // namespace vex::test
