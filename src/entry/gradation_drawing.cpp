/*
 * Draws the gradation sheet from the texts and the count of its controls, on the screen or on
 * paper. Both routes parse the inputs, derive the row colours for their target and hand the result
 * to drawRowSheet(). They differ in the target, the scale and what is set up around the drawing.
 */
#include "entry/gradation_drawing.h"

#include <string_view>

#include "colors/hex_color_text.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/printer.h"
#include "sheets/drawing_state.h"
#include "sheets/landscape_scope.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"

namespace vex {

namespace {

std::optional<std::int32_t> readHex(const QString& text) {
    // The view points into the string's own buffer without copying; it is used only during this
    // call, while the text is alive.
    return readHexColorText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

RowSheetInput sheetInput(AppContext& context, const GradationInputs& inputs, SheetTarget target) {
    const Printer& printer = context.printer();
    RowSheetInput input;
    input.header = readHeaderFacts(QStringLiteral("色見本　"), printer, context.screen(),
                                   printerResolution(printer, 1));
    input.rows = gradationRowColors(readGradationValues(inputs), target);
    input.identifierNames = context.identifierNames();
    input.patternIdentifierRow = inputs.count;
    return input;
}

}  // namespace

GradationValues readGradationValues(const GradationInputs& inputs) {
    return GradationValues{readHex(inputs.startText), readHex(inputs.intervalText), inputs.count};
}

void drawGradationScreen(AppContext& context, Canvas& canvas, QSize box,
                         const GradationInputs& inputs) {
    // Must come before sheetInput(), which reads the header facts from the printer, and stays in
    // force until the drawing is done.
    LandscapeScope landscape(context.printer());
    // White once after the box is fitted, and again as the drawing starts.
    clearScreenBox(canvas, box.width(), box.height());
    RowSheetInput input = sheetInput(context, inputs, SheetTarget::Screen);
    input.clearScreen = true;
    drawRowSheet(canvas, SheetScale(box.width(), box.height()), input);
}

void printGradation(AppContext& context, const GradationInputs& inputs) {
    // Made before the page size is read, so the scale is taken from the printer as the job has set
    // it up.
    PlainPrintJob job(context);
    Printer& printer = context.printer();
    drawRowSheet(job.canvas(), SheetScale(printer.PageWidth(), printer.PageHeight()),
                 sheetInput(context, inputs, SheetTarget::Paper));
    job.finish();
}

}  // namespace vex
