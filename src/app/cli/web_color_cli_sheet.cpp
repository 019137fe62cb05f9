/*
 * Describes the web colour sheet to the command line: its options, how they are checked, and how
 * the sheet is sized, drawn and printed. The readers at the top turn option texts into grid
 * settings and a selection of list rows, and throw UsageError for what they cannot use. The check
 * callback runs these readers before any work starts; draw and print run them again on the same
 * parser, so no parsed state is kept between the calls.
 */
#include <QCommandLineParser>
#include <QSet>
#include <optional>

#include "app/cli/cli_sheet.h"
#include "colors/web_colors.h"
#include "entry/web_color_drawing.h"

namespace vex {

namespace {

const QString kMode = QStringLiteral("web-mode");
const QString kRows = QStringLiteral("rows");
const QString kColumns = QStringLiteral("columns");
const QString kSelect = QStringLiteral("select");

// The window's start values, except that everything is selected.
constexpr int kDefaultMode = 0;
// The help texts in webColorCliSheet() spell these defaults out, as they do the limits in
// readGrid(); change them together.
constexpr int kDefaultRows = 7;
constexpr int kDefaultColumns = 8;

// Gives the fallback unchecked when the option is absent. Both limits are allowed values: --rows
// 25 passes, --rows 26 converts but is refused, and "7x", an empty text or a number too large for
// int fail the conversion.
int readCount(const QCommandLineParser& parser, const QString& option, int fallback, int minimum,
              int maximum) {
    if (!parser.isSet(option)) return fallback;
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum) {
        throw UsageError(QStringLiteral("--%1 needs a whole number from %2 to %3: '%4'")
                             .arg(option)
                             .arg(minimum)
                             .arg(maximum)
                             .arg(text));
    }
    return value;
}

// The label modes count from 0, so the highest one allowed is the mode count less one. The braces
// evaluate from left to right: with several bad values the mode is reported first, then the rows,
// then the columns.
WebGridSettings readGrid(const QCommandLineParser& parser) {
    return WebGridSettings{readCount(parser, kMode, kDefaultMode, 0, kWebLabelModeCount - 1),
                           readCount(parser, kRows, kDefaultRows, 1, 25),
                           readCount(parser, kColumns, kDefaultColumns, 1, 25)};
}

// The names of --select, lower-cased; none for "all" (or no --select).
std::optional<QSet<QString>> readNames(const QCommandLineParser& parser) {
    // No value means "no restriction", which differs from an empty set. An empty set is not
    // returned: the check at the end throws instead.
    if (!parser.isSet(kSelect)) return std::nullopt;
    const QString value = parser.value(kSelect).trimmed().toLower();
    if (value == QLatin1String("all")) return std::nullopt;
    QSet<QString> names;
    for (const QString& part : value.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        // Empty parts are passed over, so "red,,aqua," selects two colours, while "," alone leaves
        // no names and is refused below.
        if (name.isEmpty()) continue;
        if (!findWebColor(name.toStdString())) {
            throw UsageError(QStringLiteral("--select: no web colour named '%1'").arg(name));
        }
        // The set drops duplicates: "red,Red" selects one colour.
        names.insert(name);
    }
    if (names.isEmpty())
        throw UsageError(QStringLiteral("--select needs all or a list of web colour names"));
    return names;
}

// The list rows the names stand on in the label mode's order, so that the
// sheet shows them in list order whatever order they were given in.
WebColorSelection readSelection(const QCommandLineParser& parser, int labelMode) {
    const std::optional<QSet<QString>> names = readNames(parser);
    // A row number has meaning only in one order: the same colour can stand on different rows by
    // name and by code. The order used here and the mode passed to webColorSelection() must
    // therefore agree.
    const auto& order = webModeUsesCodeOrder(labelMode) ? webColorsByCode() : webColorsByName();
    QList<int> rows;
    for (int i = 0; i < kWebColorCount; ++i) {
        const std::string_view name = order[static_cast<size_t>(i)].name;
        // The name is a string_view, which need not end in a null character, so its length is
        // passed along. The comparison is exact, between the table's spelling and the lower-cased
        // names.
        if (!names || names->contains(
                          QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))) {
            rows.push_back(i);
        }
    }
    return webColorSelection(labelMode, rows);
}

}  // namespace

CliSheet webColorCliSheet() {
    CliSheet sheet;
    sheet.name = QStringLiteral("web");
    sheet.description = QStringLiteral(
        "the 140 named web colours in a grid of labelled swatches (landscape print)");
    sheet.options = {
        QCommandLineOption(
            kMode,
            QStringLiteral("web sheet: label mode 0-6: 0 none, 1 name, 2 code, 3 name and code "
                           "(name order); 4 name, 5 code, 6 name and code (code order). "
                           "Default: 0."),
            QStringLiteral("0-6")),
        QCommandLineOption(kRows, QStringLiteral("web sheet: rows of the grid, 1-25 (default: 7)."),
                           QStringLiteral("R")),
        QCommandLineOption(kColumns,
                           QStringLiteral("web sheet: columns of the grid, 1-25 (default: 8)."),
                           QStringLiteral("C")),
        QCommandLineOption(
            kSelect,
            QStringLiteral("web sheet: all, or web colour names separated by commas, e.g. "
                           "red,aqua,navy (default: all). Drawn in list order."),
            QStringLiteral("names")),
    };
    // Run for the exceptions alone; both results are dropped. CommandLine calls this while it is
    // being constructed, so a bad value is reported as a usage error before anything is drawn or
    // printed. The label mode has to be read first, since the selection depends on it.
    sheet.check = [](const QCommandLineParser& parser) {
        const WebGridSettings grid = readGrid(parser);
        readSelection(parser, grid.labelMode);
    };
    // The box has the landscape page's proportions, fitted into the panel
    // that --size gives, as the window fits it.
    sheet.boxSize = [](AppContext& context, const QCommandLineParser&, QSize panel) {
        return webColorBox(context, panel).size();
    };
    sheet.draw = [](AppContext& context, const QCommandLineParser& parser, Canvas& canvas,
                    QSize size) {
        // The lambda passed below captures the grid by value, so it does not depend on this local
        // variable staying alive.
        const WebGridSettings grid = readGrid(parser);
        drawWebColorScreen(context, canvas, size, readSelection(parser, grid.labelMode),
                           [grid] { return grid; });
    };
    sheet.print = [](AppContext& context, const QCommandLineParser& parser) {
        const WebGridSettings grid = readGrid(parser);
        printWebColors(context, readSelection(parser, grid.labelMode), [grid] { return grid; });
    };
    return sheet;
}

}  // namespace vex
