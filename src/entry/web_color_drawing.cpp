/*
 * Draws the selected web colours as a sheet on the screen or on a landscape printer page. List
 * rows become texts and codes in webColorSelection, and both targets put these into a
 * WebColorSheetInput for drawWebColorSheet. The grid settings travel as a function, so they can be
 * read when needed instead of being fixed beforehand. Printing adds a progress job, which the
 * sheet reaches through callbacks tied to each colour.
 */
#include "entry/web_color_drawing.h"

#include <string>
#include <utility>
#include <vector>

#include "colors/web_colors.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "sheets/header_line.h"
#include "sheets/landscape_scope.h"
#include "sheets/page_box.h"

namespace vex {

namespace {

const QString kSheetTitle = QStringLiteral("Web色見本　");

struct LandscapeFacts {
    int pageWidth = 0;
    int pageHeight = 0;
    Resolution resolution;
};

// The page measures and resolution of the landscape page. An open job
// fixes the orientation (the printer refuses to turn while it runs), so
// then the facts of a portrait page are turned instead.
LandscapeFacts readLandscapeFacts(Printer& printer) {
    if (printer.Printing()) {
        LandscapeFacts facts{printer.PageWidth(), printer.PageHeight(),
                             printerResolution(printer, 1)};
        if (printer.orientation() == Orientation::Portrait) {
            std::swap(facts.pageWidth, facts.pageHeight);
            // The two resolutions turn with the page: 4000 × 6000 at 600 × 1200 dpi becomes 6000 ×
            // 4000 at 1200 × 600.
            std::swap(facts.resolution.x, facts.resolution.y);
        }
        return facts;
    }
    // The result is filled before the scope ends and gives the printer its own orientation back.
    LandscapeScope landscape(printer);
    return {printer.PageWidth(), printer.PageHeight(), printerResolution(printer, 1)};
}

// Fills only what both targets share; the caller must still set the header, target, width, height
// and fontDpi.
WebColorSheetInput sheetInput(const WebColorSelection& selection, const WebGridReader& grid) {
    WebColorSheetInput input;
    input.texts = selection.texts;
    input.codes = selection.codes;
    input.settings = grid;
    return input;
}

}  // namespace

WebColorSelection webColorSelection(int labelMode, const QList<int>& rows) {
    std::vector<std::string> texts;
    std::vector<std::string> codes;
    FillWebColorTexts(texts, labelMode);
    FillWebColorCodes(codes, labelMode);
    WebColorSelection selection;
    for (int row : rows) {
        const auto index = static_cast<size_t>(row);
        // Text and code are skipped together, which keeps the two lists in step: with 10 entries,
        // rows 0, 9 and 10 give two colours.
        if (row < 0 || index >= texts.size() || index >= codes.size()) continue;
        selection.texts.push_back(QString::fromStdString(texts[index]));
        selection.codes.push_back(QString::fromStdString(codes[index]));
    }
    return selection;
}

QRect webColorBox(AppContext& context, QSize panel) {
    const LandscapeFacts facts = readLandscapeFacts(context.printer());
    return fitPageBox(panel, facts.pageWidth, facts.pageHeight);
}

void drawWebColorScreen(AppContext& context, Canvas& canvas, QSize box,
                        const WebColorSelection& selection, const WebGridReader& grid) {
    if (selection.empty()) return;
    Printer& printer = context.printer();
    const LandscapeFacts facts = readLandscapeFacts(printer);
    WebColorSheetInput input = sheetInput(selection, grid);
    // The printer may be back in portrait by now, so the header is handed the landscape resolution
    // read above.
    input.header =
        headerText(readHeaderFacts(kSheetTitle, printer, context.screen(), facts.resolution));
    input.target = WebSheetTarget::Screen;
    input.width = box.width();
    input.height = box.height();
    // Logical pixels, as the sheet paints: the layout is the same at any scale.
    input.fontDpi = context.screen().PixelsPerInch();
    drawWebColorSheet(canvas, input);
}

void printWebColors(AppContext& context, const WebColorSelection& selection,
                    const WebGridReader& grid) {
    ProgressPrintJob::Settings settings;
    settings.title = QStringLiteral("VEXMIRA:web色見本の印刷");
    settings.firstLine = QStringLiteral("web色見本の印刷");
    settings.forceLandscape = true;
    settings.releaseViewBeforeEnd = true;
    settings.clearCancelRequest = true;
    // Opened before the page is measured, so that the sizes and resolution below belong to the
    // landscape page.
    ProgressPrintJob job(context, settings);
    if (selection.empty()) {
        job.abandon();
        return;
    }

    Printer& printer = context.printer();
    const Resolution resolution = printerResolution(printer, 1);
    WebColorSheetInput input = sheetInput(selection, grid);
    input.header = headerText(readHeaderFacts(kSheetTitle, printer, context.screen(), resolution));
    input.target = WebSheetTarget::Printer;
    input.width = printer.PageWidth();
    input.height = printer.PageHeight();
    input.fontDpi = resolution.y;
    // Kept outside the callback so that a step that draws nothing still shows the text of the last
    // drawn colour.
    QString secondLine;
    input.beforeColor = [&job, &secondLine](const WebColorStep& step) {
        if (step.drawn) secondLine = step.code + QStringLiteral(" 色");
        // A single colour would make the total 0, so the bar goes straight to 100; with five
        // colours the total is 4.
        const int position = step.count == 1 ? 100 : progressPosition(step.index, step.count - 1);
        job.setProgress(position, secondLine);
    };
    // Window messages run after every colour so that the dialog and the
    // window stay alive; a cancel found then abandons the job, and nothing
    // reaches the printer.
    input.afterColor = [&job] { return job.poll(); };
    drawWebColorSheet(job.canvas(), input);
    job.finish();
}

}  // namespace vex
