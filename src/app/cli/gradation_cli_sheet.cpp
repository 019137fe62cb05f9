#include <QCommandLineParser>

#include "app/cli/cli_sheet.h"
#include "entry/gradation_drawing.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "widgets/spin_edit.h"

namespace vex {

namespace {

const QString kStart = QStringLiteral("start");
const QString kInterval = QStringLiteral("interval");
const QString kCount = QStringLiteral("count");

// The texts go into the controls as typed there, so the sheet reads them
// as it reads the window's: --start is the red, green and blue edits' texts
// joined, --interval the interval edit's text (at most six characters), --count
// the text of the spin box (at most four characters; not a number reads
// as 1). Invalid texts draw what the window draws for them.
GradationInputs readInputs(const QCommandLineParser& parser) {
    GradationInputs inputs;
    if (parser.isSet(kStart)) inputs.startText = QLatin1Char('$') + parser.value(kStart);
    if (parser.isSet(kInterval))
        inputs.intervalText = QLatin1Char('$') + parser.value(kInterval).left(6);
    if (parser.isSet(kCount)) inputs.count = readDecimalInteger(parser.value(kCount)).value_or(1);
    return inputs;
}

}  // namespace

CliSheet gradationCliSheet() {
    CliSheet sheet;
    sheet.name = QStringLiteral("gradation");
    sheet.description = QStringLiteral(
        "up to 16 colours stepped from a start colour, each with the 8 fill patterns "
        "(landscape print)");
    sheet.options = {
        QCommandLineOption(
            kStart,
            QStringLiteral(
                "gradation sheet: the start colour as the three edits' hex texts joined, "
                "BBGGRR (default: 000000)."),
            QStringLiteral("HEX")),
        QCommandLineOption(kInterval,
                           QStringLiteral("gradation sheet: the interval in hex (default: FF)."),
                           QStringLiteral("HEX")),
        QCommandLineOption(
            kCount, QStringLiteral("gradation sheet: the number of rows, 1-16 (default: 1)."),
            QStringLiteral("N")),
    };
    sheet.check = [](const QCommandLineParser& parser) {
        if (parser.isSet(kCount) && parser.value(kCount).size() > 4) {
            throw UsageError(QStringLiteral("--count takes at most 4 characters: '%1'")
                                 .arg(parser.value(kCount)));
        }
    };
    // The box has the landscape page's proportions, fitted into the panel
    // that --size gives, as the window fits it.
    sheet.boxSize = [](AppContext& context, const QCommandLineParser&, QSize panel) {
        return landscapePageBoxSize(context.printer(), panel);
    };
    sheet.draw = [](AppContext& context, const QCommandLineParser& parser, Canvas& canvas,
                    QSize size) { drawGradationScreen(context, canvas, size, readInputs(parser)); };
    sheet.print = [](AppContext& context, const QCommandLineParser& parser) {
        printGradation(context, readInputs(parser));
    };
    return sheet;
}

}  // namespace vex
