/*
 * Collects what the colour sample sheet needs and passes it to drawColorSampleSheet, for a screen
 * box or a printed page. Both routes read the resolution first, as the header's facts are built
 * from it. Only the printed one adds hooks, which tie the drawing to the print job's cancel and
 * progress.
 */
#include "app/pages/color_samples.h"

#include "colors/standard_colors.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/printer.h"
#include "sheets/color_sample_sheet.h"
#include "sheets/drawing_state.h"

namespace vex {

namespace {

HeaderFacts colorSampleHeader(AppContext& context, Resolution resolution) {
    return readHeaderFacts(QString::fromUtf8(kColorSampleTitle), context.printer(),
                           context.screen(), resolution);
}

}  // namespace

void drawColorSampleScreen(AppContext& context, Canvas& canvas, QSize size) {
    ColorSampleSheetInput input;
    input.target = ColorSampleTarget::Screen;
    input.width = size.width();
    input.height = size.height();
    input.identifierNames = context.identifierNames();
    const Resolution resolution = printerResolution(context.printer(), 0);
    try {
        input.header = colorSampleHeader(context, resolution);
    } catch (...) {
        // Without a printer name the drawing stops right after the box
        // has been painted white.
        clearScreenBox(canvas, input.width, input.height);
        // The caller still gets the error, and the sheet itself is not drawn.
        throw;
    }
    drawColorSampleSheet(canvas, input);
}

void printColorSamples(AppContext& context) {
    Printer& printer = context.printer();
    const Resolution resolution = printerResolution(printer, 0);
    ProgressPrintJob job(context,
                         {QStringLiteral("VEXMIRA:色見本の印刷"), QStringLiteral("色見本の印刷"),
                          /*forceLandscape=*/true, /*releaseViewBeforeEnd=*/false,
                          /*clearCancelRequest=*/true});

    ColorSampleSheetInput input;
    input.target = ColorSampleTarget::Printer;
    // Read after the job has asked for landscape, because width and height depend on the
    // orientation.
    input.width = printer.PageWidth();
    input.height = printer.PageHeight();
    input.identifierNames = context.identifierNames();
    input.header = colorSampleHeader(context, resolution);
    input.afterSwatch = [&job] { return job.poll(); };
    input.afterRow = [&job](int row) {
        job.setProgress(progressPosition(row, kStandardColorCount),
                        QStringLiteral("%1 / %2 色").arg(row).arg(kStandardColorCount));
    };
    // A drawing that returns false or throws skips finish(), leaving the job to its destructor.
    if (drawColorSampleSheet(job.canvas(), input)) job.finish();
}

}  // namespace vex
