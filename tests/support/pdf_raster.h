#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <optional>

namespace vex::test {

// True when poppler's pdftoppm is there to rasterise printed pages.
bool canRasterisePdf();

// The first page of a PDF file as an image at `dpi`, or nothing when it
// cannot be rasterised.
std::optional<QImage> rasterisePdf(const QString& pdfFile, int dpi);

// The first page's size in points as poppler's pdfinfo reads it (the
// page as it lies, turned when the page says so), or nothing.
std::optional<QSizeF> pdfPageSizePoints(const QString& pdfFile);

// A field of the document's information as poppler's pdfinfo prints it
// ("Title", "Pages"), or nothing.
std::optional<QString> pdfInfoField(const QString& pdfFile, const QString& field);

// Waits until the file exists and is a complete PDF (its last bytes hold
// "%%EOF"), as a print system writes it; false after `timeoutMs`.
bool waitForCompletePdf(const QString& pdfFile, int timeoutMs);

}  // namespace vex::test
