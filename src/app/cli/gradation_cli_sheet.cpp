#include <QCommandLineParser>

#include "app/cli/cli_sheet.h"
#include "colors/hex_color_text.h"
#include "entry/gradation_controls.h"
#include "entry/gradation_drawing.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "widgets/spin_edit.h"

namespace vex {

namespace {

const QString kStart = QStringLiteral("start");
const QString kInterval = QStringLiteral("interval");
const QString kCount = QStringLiteral("count");

std::u16string_view utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The values as the window's controls would hold them: --start is the red,
// green and blue edits' texts joined, --interval the interval edit's text,
// --count the spin box's text. Unlike the window, which draws what it can
// of any text, the command line takes only values its help promises
// (checked by `check` before anything is drawn).
GradationInputs readInputs(const QCommandLineParser& parser) {
    GradationInputs inputs;
    if (parser.isSet(kStart)) inputs.startText = QLatin1Char('$') + parser.value(kStart);
    if (parser.isSet(kInterval)) inputs.intervalText = QLatin1Char('$') + parser.value(kInterval);
    if (parser.isSet(kCount)) inputs.count = readDecimalInteger(parser.value(kCount)).value_or(1);
    return inputs;
}

void checkOptions(const QCommandLineParser& parser) {
    if (parser.isSet(kCount)) {
        const QString value = parser.value(kCount);
        const std::optional<int> count =
            value.size() <= kCountEditLength ? readDecimalInteger(value) : std::nullopt;
        if (!count || *count < kMinGradationRows || *count > kMaxGradationRows) {
            throw UsageError(QStringLiteral("--count needs a number from %1 to %2: '%3'")
                                 .arg(kMinGradationRows)
                                 .arg(kMaxGradationRows)
                                 .arg(value));
        }
    }
    if (parser.isSet(kStart) && !readHexDigits(utf16(parser.value(kStart)))) {
        throw UsageError(
            QStringLiteral("--start needs hexadecimal digits (BBGGRR, at most 8 significant): '%1'")
                .arg(parser.value(kStart)));
    }
    if (parser.isSet(kInterval)) {
        const QString value = parser.value(kInterval);
        if (value.size() > kIntervalEditLength || !readHexDigits(utf16(value))) {
            throw UsageError(QStringLiteral("--interval needs 1 to %1 hexadecimal digits: '%2'")
                                 .arg(kIntervalEditLength)
                                 .arg(value));
        }
    }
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
                           QStringLiteral("gradation sheet: the interval, 1 to 6 hex digits (default: FF)."),
                           QStringLiteral("HEX")),
        QCommandLineOption(
            kCount, QStringLiteral("gradation sheet: the number of rows, 1-16 (default: 1)."),
            QStringLiteral("N")),
    };
    sheet.check = checkOptions;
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
