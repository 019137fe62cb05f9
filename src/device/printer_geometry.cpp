#include "device/printer_geometry.h"

#include "platform/error.h"
#include "platform/printer.h"

namespace vex {

PrinterGeometry& printerGeometry() {
    static PrinterGeometry geometry;
    return geometry;
}

void ReadPrinterGeometry(const Printer& printer) {
    PrinterGeometry& geometry = printerGeometry();
    try {
        // Stored as the driver reports them, 0 and negative values
        // included; the print-area page repairs what it cannot draw.
        geometry.OffsetX = printer.GetDeviceCaps(DeviceCap::PhysicalOffsetX);
        geometry.OffsetY = printer.GetDeviceCaps(DeviceCap::PhysicalOffsetY);
        geometry.PhysicalWidth = printer.GetDeviceCaps(DeviceCap::PhysicalWidth);
        geometry.PhysicalHeight = printer.GetDeviceCaps(DeviceCap::PhysicalHeight);
    } catch (const PrinterError&) {
        // No device context: the sheet is taken to be the printable area.
        // An error reading the printable size goes to the caller.
        geometry.PhysicalWidth = printer.PageWidth();
        geometry.PhysicalHeight = printer.PageHeight();
        geometry.OffsetX = 0;
        geometry.OffsetY = 0;
    }
}

}  // namespace vex
