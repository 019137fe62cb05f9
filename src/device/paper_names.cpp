#include <QComboBox>
#include <array>
#include <cmath>

#include "device/printer_geometry.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

// Millimetres of a length in device pixels: the product first, then the
// quotient, in extended precision; rounded to nearest, halves to even.
int wholeMillimetres(int pixels, int dpi) {
    if (dpi < 1) return 0;  // even the screen gave no resolution
    return static_cast<int>(std::nearbyint(static_cast<long double>(pixels) * 25.39999L / dpi));
}

}  // namespace

QString PaperSizeNames(int code) {
    static const std::array<const char*, 23> names = {
        "Letter", "LetterSmall", "Tabloid",    "Ledger", "Legal", "Statement", "Executive", "A3",
        "A4",     "A4S",         "A5",         "B4",     "B5",    "Folio",     "Quarto",    "10x14 inch",
        "11x17 inch", "Note",    "#9",         "#10",    "#11",   "#12",       "#14"};
    if (code < 1 || code > static_cast<int>(names.size())) return QString();
    return QString::fromLatin1(names[static_cast<size_t>(code - 1)]);
}

QString paperNameField(const QString& driverName) {
    const qsizetype nul = driverName.indexOf(QChar(u'\0'));
    return driverName.left(nul >= 0 ? nul : kPaperNameFieldLength);
}

QString GetPaperName(const Printer& printer, const Screen& screen) {
    ReadPrinterGeometry(printer);
    int dpiY = printer.GetDeviceCaps(DeviceCap::LogPixelsY);
    int dpiX = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
    if (dpiX < 1) dpiX = dpiY;
    if (dpiY < 1) dpiX = dpiY = effectivePixelsPerInch(screen);
    const PrinterGeometry& geometry = printerGeometry();
    const int width = wholeMillimetres(geometry.PhysicalWidth, dpiX);
    const int height = wholeMillimetres(geometry.PhysicalHeight, dpiY);

    int code = 0;
    try {
        code = static_cast<qint16>(printer.PaperCode());
    } catch (const Error&) {
        code = 0;  // no device mode: a description without a name
    }
    return PaperSizeNames(code) + QLatin1Char(' ') + QString::number(width) + QLatin1Char('x') +
           QString::number(height);
}

void FillPaperNames(const Printer& printer, QComboBox& paperNames) {
    ReadPrinterGeometry(printer);
    paperNames.clear();
    paperNames.setEditText(QString());
    // The printer's name must be readable; no printer is an error for the
    // caller. The printer object keeps no device context or font list that
    // would need dropping here, so the current printer is not chosen anew.
    (void)printer.PrinterName();
    QStringList names;
    try {
        names = printer.PaperNames();
    } catch (const PrinterError&) {
        return;  // no device mode: the list stays empty
    }
    // A printer's own paper name is shown with its control characters
    // written out.
    for (const QString& name : names) paperNames.addItem(shownText(paperNameField(name)));
    if (paperNames.count() == 0) return;
    // The list shows the paper the printer is set to, so that the page and
    // the information file name the paper in use; the driver's first paper
    // when the current one is not among the driver's names.
    const int inUse = paperNames.findText(shownText(paperNameField(printer.currentPaperName())),
                                          Qt::MatchFixedString);
    paperNames.setCurrentIndex(inUse >= 0 ? inUse : 0);
}

}  // namespace vex
