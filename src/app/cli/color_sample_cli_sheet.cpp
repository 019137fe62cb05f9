/*
 * Supplies the default sheet's entry: its callbacks hand the context to the shared sample
 * routines, and with boxSize left empty the drawing fills the whole requested size.
 */
#include "app/cli/cli_sheet.h"
#include "app/pages/color_samples.h"

namespace vex {

CliSheet colorSampleCliSheet() {
    CliSheet sheet;
    sheet.name = QStringLiteral("colours");
    sheet.description = QStringLiteral("the 16 standard colours crossed with the 8 fill patterns (landscape print)");
    sheet.draw = [](AppContext& context, const QCommandLineParser&, Canvas& canvas, QSize size) {
        drawColorSampleScreen(context, canvas, size);
    };
    sheet.print = [](AppContext& context, const QCommandLineParser&) { printColorSamples(context); };
    return sheet;
}

}  // namespace vex
