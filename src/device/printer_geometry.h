#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace vex {

class Printer;
class Screen;

// Where the printable area lies on the sheet and how large the sheet is,
// in printer device pixels, in the printer's current orientation. Written
// only by ReadPrinterGeometry and by the print-area page's repair of
// unusable values.
struct PrinterGeometry {
    int OffsetX = 0;
    int OffsetY = 0;
    int PhysicalWidth = 0;
    int PhysicalHeight = 0;
};

// The process-wide geometry, all 0 until the first ReadPrinterGeometry.
PrinterGeometry& printerGeometry();

// Refreshes printerGeometry() from the printer; without a device context,
// the sheet is the printable area with zero offsets.
void ReadPrinterGeometry(const Printer& printer);

// The name of paper code 1 ... 23 ("A4" for 9), else the empty text.
QString PaperSizeNames(int code);

// The paper description of the current paper, such as "A4 210x297".
QString GetPaperName(const Printer& printer, const Screen& screen);

// Refills the drop-down list with the driver's paper names and selects
// the paper in use (the first when it is not among them).
void FillPaperNames(const Printer& printer, QComboBox& paperNames);

// A driver's paper name as its fixed field of 64 characters holds it: up
// to the first NUL character, at most 64 characters.
inline constexpr int kPaperNameFieldLength = 64;
QString paperNameField(const QString& driverName);

}  // namespace vex
