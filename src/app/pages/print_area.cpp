#include "app/pages/print_area.h"

#include <QLocale>

#include "device/printer_geometry.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "platform/shown_text.h"
#include "sheets/drawing_state.h"
#include "sheets/print_area_sheet.h"

namespace vex {

namespace {

// The facts of one drawing; the resolutions are read horizontal first.
PrintAreaFacts readFacts(AppContext& context, const PaperLayout& paper) {
    const Printer& printer = context.printer();
    PrintAreaFacts facts;
    facts.paper = paper;
    facts.dpiX = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
    facts.dpiY = printer.GetDeviceCaps(DeviceCap::LogPixelsY);
    facts.printerInfo = context.printerInfo();
    // A printer's name is the print system's or the network's: drawn as data.
    if (facts.printerInfo) facts.printerName = shownText(printer.PrinterName());
    facts.decimalPoint = QLocale::system().decimalPoint();
    return facts;
}

}  // namespace

PaperLayout readPrintAreaLayout(AppContext& context) {
    const Printer& printer = context.printer();
    ReadPrinterGeometry(printer);
    PrinterGeometry& geometry = printerGeometry();
    PaperLayout paper{geometry.OffsetX,        geometry.OffsetY,    geometry.PhysicalWidth,
                      geometry.PhysicalHeight, printer.PageWidth(), printer.PageHeight()};
    repairPaperLayout(paper);
    geometry.OffsetX = paper.offsetX;
    geometry.OffsetY = paper.offsetY;
    geometry.PhysicalWidth = paper.physicalWidth;
    geometry.PhysicalHeight = paper.physicalHeight;
    return paper;
}

QSize printAreaBoxSizeFor(AppContext& context, QSize page) {
    const PaperLayout paper = readPrintAreaLayout(context);
    return printAreaBoxSize(page, paper.physicalWidth, paper.physicalHeight);
}

void drawPrintAreaScreen(AppContext& context, Canvas& canvas, QSize size) {
    const PrintAreaFacts facts = readFacts(context, readPrintAreaLayout(context));
    // Texts are measured in printer pixels. Without an open job there is no
    // page to measure on, so an image canvas with the sheet's face stands
    // in for the printer's canvas; font sizes there are in device pixels.
    ImageCanvas printerCanvas(QSize(1, 1));
    printerCanvas.canvas().font.name = QString::fromUtf8(kSheetFontName);
    drawPrintAreaOnScreen(canvas, size, printerCanvas.canvas(), facts);
}

void printPrintArea(AppContext& context) {
    const PrintAreaFacts facts = readFacts(context, readPrintAreaLayout(context));
    // Refused before the job begins rather than sending a blank page.
    checkPrintAreaFacts(facts);
    ProgressPrintJob job(
        context, {QStringLiteral("VEXMIRA:印刷範囲の印刷"), QStringLiteral("印刷範囲の印刷"),
                  /*forceLandscape=*/false, /*releaseViewBeforeEnd=*/false});
    // Cleared once this job is open, so that a print the printer refuses
    // while another job runs leaves that job's cancel request alone.
    context.can = false;
    drawPrintAreaOnPaper(job.canvas(), facts);
    if (!job.poll()) job.finish();
}

}  // namespace vex
