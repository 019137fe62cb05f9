#include <QCommandLineParser>

#include "app/cli/cli_sheet.h"
#include "entry/color_list_storage.h"
#include "entry/page_box_panel.h"
#include "entry/user_color_drawing.h"
#include "platform/app_context.h"

namespace vex {

namespace {

const QString kColors = QStringLiteral("colors");

// The list as the load command reads the file; an empty list without one,
// as the window starts.
QStringList readItems(const QCommandLineParser& parser) {
    return parser.isSet(kColors) ? loadColorListFile(parser.value(kColors)) : QStringList();
}

}  // namespace

CliSheet specifiedColorCliSheet() {
    CliSheet sheet;
    sheet.name = QStringLiteral("specified");
    sheet.description = QStringLiteral(
        "the colours of a colour list file, one row each with the 8 fill patterns (landscape "
        "print)");
    sheet.options = {
        QCommandLineOption(
            kColors,
            QStringLiteral("specified sheet: the colour list file (.dat) to show, as the load "
                           "button reads it (default: an empty list)."),
            QStringLiteral("FILE")),
    };
    sheet.boxSize = [](AppContext& context, const QCommandLineParser&, QSize panel) {
        return landscapePageBoxSize(context.printer(), panel);
    };
    // An item that is not a number fails the action with its conversion
    // error; a print still sends the page with the rows above it.
    sheet.draw = [](AppContext& context, const QCommandLineParser& parser, Canvas& canvas,
                    QSize size) {
        drawSpecifiedColorScreen(context, canvas, size, readItems(parser));
    };
    sheet.print = [](AppContext& context, const QCommandLineParser& parser) {
        printSpecifiedColors(context, readItems(parser));
    };
    return sheet;
}

}  // namespace vex
