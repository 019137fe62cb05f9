/*
 * Builds the entry of a sheet whose one option reaches the page routines through the context, not
 * as an argument: draw and print each install a printerInfo callback from the parser before they
 * call the shared routine. The check has to run before either, because the later reading takes any
 * value other than "on" as off.
 */
#include <QCommandLineParser>

#include "app/cli/cli_sheet.h"
#include "app/pages/print_area.h"
#include "platform/app_context.h"

namespace vex {

namespace {

const QString kPrinterInfo = QStringLiteral("printer-info");

// `--printer-info on|off` stands for the printer-information switch.
void applyPrinterInfo(AppContext& context, const QCommandLineParser& parser) {
    const bool on = !parser.isSet(kPrinterInfo) || parser.value(kPrinterInfo) == QLatin1String("on");
    // Captured by value: the callback stays in the context after this function has returned.
    context.printerInfo = [on] { return on; };
}

}  // namespace

CliSheet printAreaCliSheet() {
    CliSheet sheet;
    sheet.name = QStringLiteral("print-area");
    sheet.description =
        QStringLiteral("the sheet of paper with the printable area and its margins (printer's orientation)");
    sheet.options = {QCommandLineOption(
        kPrinterInfo,
        QStringLiteral("print-area sheet: draw the printer's name, resolution and margins: on or off (default: on)."),
        QStringLiteral("on|off"))};
    sheet.check = [](const QCommandLineParser& parser) {
        // An absent option leaves here, since its empty value would match neither word and be
        // refused.
        if (!parser.isSet(kPrinterInfo)) return;
        const QString value = parser.value(kPrinterInfo);
        // The comparison is case-sensitive, so "ON" is refused.
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            throw UsageError(QStringLiteral("--printer-info needs on or off: '%1'").arg(value));
        }
    };
    // The box has the paper's proportions, fitted into the page the way
    // the window sizes it.
    sheet.boxSize = [](AppContext& context, const QCommandLineParser&, QSize page) {
        return printAreaBoxSizeFor(context, page);
    };
    sheet.draw = [](AppContext& context, const QCommandLineParser& parser, Canvas& canvas, QSize size) {
        applyPrinterInfo(context, parser);
        drawPrintAreaScreen(context, canvas, size);
    };
    sheet.print = [](AppContext& context, const QCommandLineParser& parser) {
        applyPrinterInfo(context, parser);
        printPrintArea(context);
    };
    return sheet;
}

}  // namespace vex
