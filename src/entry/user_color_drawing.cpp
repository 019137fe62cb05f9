#include "entry/user_color_drawing.h"

#include <algorithm>
#include <exception>

#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/printer.h"
#include "sheets/drawing_state.h"
#include "sheets/landscape_scope.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"
#include "sheets/user_color_rows.h"

namespace vex {

namespace {

// Draws the sheet; raises the conversion error after the rows above a bad
// item.
void drawSheet(AppContext& context, Canvas& canvas, int width, int height, bool screen,
               const QStringList& items) {
    const Printer& printer = context.printer();
    RowSheetInput input;
    input.header = readHeaderFacts(QStringLiteral("色見本　"), printer, context.screen(),
                                   printerResolution(printer, 1));
    input.clearScreen = screen;
    SpecifiedRows rows = readSpecifiedRows(items);
    input.rows = std::move(rows.rows);
    input.stopped = rows.badText.has_value();
    input.identifierNames = context.identifierNames();
    // Any list the file reader accepts keeps 100 × N + 200 within int.
    input.patternIdentifierRow = static_cast<int>(std::min<qsizetype>(items.size(), 1 << 24));
    drawRowSheet(canvas, SheetScale(width, height), input);
    if (rows.badText) throw NotAnIntegerError(notAnIntegerMessage(*rows.badText));
}

}  // namespace

void drawSpecifiedColorScreen(AppContext& context, Canvas& canvas, QSize box,
                              const QStringList& items) {
    LandscapeScope landscape(context.printer());
    // White once after the box is fitted, and again as the drawing starts.
    clearScreenBox(canvas, box.width(), box.height());
    drawSheet(context, canvas, box.width(), box.height(), true, items);
}

void printSpecifiedColors(AppContext& context, const QStringList& items) {
    std::exception_ptr badItem;
    {
        PlainPrintJob job(context);
        Printer& printer = context.printer();
        try {
            drawSheet(context, job.canvas(), printer.PageWidth(), printer.PageHeight(), false,
                      items);
        } catch (const NotAnIntegerError&) {
            badItem = std::current_exception();
        }
        job.finish();
    }
    // Reported once the page is out and the orientation is back.
    if (badItem) std::rethrow_exception(badItem);
}

}  // namespace vex
