/*
 * Turns the text attributes of a printer into a PrinterStatus and joins two of them into one.
 * parsePrinterStatus reads the general fields, then takes the supplies from the marker-* lists
 * when there are levels, or else hands over to parsePrinterSupply; both ways end in supplyKind,
 * which sorts each supply. Missing or unreadable input does not stop the reading but becomes an
 * empty text, an unknown state or an unknown level. mergeStatus then lays the device's answer over
 * the queue's status, relying on levelsReported to know whether the device gave supplies.
 */
#include "printing/printer_status_reading.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vex {

namespace {

QString first(const StatusAttributes& attributes, const QString& name) {
    const QStringList values = attributes.value(name);
    return values.isEmpty() ? QString() : values.constFirst();
}

// Gives `missing` for an index past the end as well as for text that is no integer, since the
// marker lists may differ in length. Only the upper end is checked, so the index must not be
// negative.
int integerAt(const QStringList& values, qsizetype index, int missing) {
    if (index >= values.size()) return missing;
    bool ok = false;
    const int value = values.at(index).trimmed().toInt(&ok);
    return ok ? value : missing;
}

QString textAt(const QStringList& values, qsizetype index) {
    return index < values.size() ? values.at(index) : QString();
}

// The colour of a PWG colorant name (printer-supply's colorantname), or
// nothing for "unknown", "no-color" and names without a colour of their own.
QString colorantColor(const QString& colorant) {
    static const QHash<QString, QString> colors{
        {QStringLiteral("black"), QStringLiteral("#000000")},
        {QStringLiteral("photo-black"), QStringLiteral("#000000")},
        {QStringLiteral("matte-black"), QStringLiteral("#000000")},
        {QStringLiteral("cyan"), QStringLiteral("#00FFFF")},
        {QStringLiteral("light-cyan"), QStringLiteral("#80FFFF")},
        {QStringLiteral("magenta"), QStringLiteral("#FF00FF")},
        {QStringLiteral("light-magenta"), QStringLiteral("#FF80FF")},
        {QStringLiteral("yellow"), QStringLiteral("#FFFF00")},
        {QStringLiteral("gray"), QStringLiteral("#808080")},
        {QStringLiteral("grey"), QStringLiteral("#808080")},
        {QStringLiteral("light-gray"), QStringLiteral("#C0C0C0")},
        {QStringLiteral("light-grey"), QStringLiteral("#C0C0C0")},
        {QStringLiteral("red"), QStringLiteral("#FF0000")},
        {QStringLiteral("green"), QStringLiteral("#00FF00")},
        {QStringLiteral("blue"), QStringLiteral("#0000FF")},
        {QStringLiteral("orange"), QStringLiteral("#FFA500")},
        {QStringLiteral("violet"), QStringLiteral("#EE82EE")},
    };
    return colors.value(colorant.trimmed().toLower());
}

// The key=value; pairs of one printer-supply value.
QHash<QString, QString> supplyFields(const QString& value) {
    QHash<QString, QString> fields;
    for (const QString& pair : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The first equals sign divides the pair, so a value may hold further ones. Keys are
        // lowered and values keep their case: "Type=wasteToner" is stored as type with wasteToner.
        // A pair without a key or an equals sign is dropped, and a repeated key keeps its last
        // value.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        fields.insert(pair.left(equals).trimmed().toLower(), pair.mid(equals + 1).trimmed());
    }
    return fields;
}

}  // namespace

std::optional<StateReason> stateReason(const QString& value) {
    QString keyword = value.trimmed();
    if (keyword.isEmpty() || keyword == QLatin1String("none")) return std::nullopt;
    // RFC 8011: a reason without a suffix is an error.
    StateReason reason;
    static const std::pair<QLatin1String, ReasonSeverity> suffixes[] = {
        {QLatin1String("-report"), ReasonSeverity::Report},
        {QLatin1String("-warning"), ReasonSeverity::Warning},
        {QLatin1String("-error"), ReasonSeverity::Error},
    };
    for (const auto& [suffix, severity] : suffixes) {
        // "toner-low-warning" becomes "toner-low" with Warning. The size test keeps a value that
        // is nothing but a suffix, so the keyword is not cut to nothing, and the break takes off
        // one suffix at most.
        if (keyword.endsWith(suffix) && keyword.size() > suffix.size()) {
            keyword.chop(suffix.size());
            reason.severity = severity;
            break;
        }
    }
    reason.keyword = keyword;
    return reason;
}

// These are the attributes parsePrinterStatus reads; one added there must be added here too, or
// the request will not ask for it.
const QStringList& statusAttributeNames() {
    static const QStringList names{
        QStringLiteral("printer-supply"),        QStringLiteral("printer-supply-description"),
        QStringLiteral("marker-names"),          QStringLiteral("marker-colors"),
        QStringLiteral("marker-types"),          QStringLiteral("marker-levels"),
        QStringLiteral("marker-low-levels"),     QStringLiteral("marker-high-levels"),
        QStringLiteral("marker-change-time"),    QStringLiteral("printer-state"),
        QStringLiteral("printer-state-reasons"), QStringLiteral("printer-alert"),
        QStringLiteral("printer-make-and-model"), QStringLiteral("printer-location"),
        QStringLiteral("printer-is-accepting-jobs"),
    };
    return names;
}

QStringList splitOptionValues(const QString& value) {
    QStringList values;
    if (value.isEmpty()) return values;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // The character after a backslash is taken as it is and skipped, so an escaped backslash
        // does not escape what follows it. A lone backslash at the end stays in the text.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            current += value.at(++i);
        } else if (c == QLatin1Char(',') &&
                   !(i + 2 < value.size() && value.at(i + 1) == QLatin1Char('\\') &&
                     value.at(i + 2) == QLatin1Char(' '))) {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    values << current;
    return values;
}

// Each match counts, so "#00ffff#ff00ff" gives #00FFFF and #FF00FF.
QStringList markerColors(const QString& value) {
    QStringList colors;
    static const QRegularExpression color(QStringLiteral("#[0-9A-Fa-f]{6}"));
    // "none", an empty value or anything else without a colour: no colour.
    for (const QRegularExpressionMatch& match : color.globalMatch(value)) colors << match.captured().toUpper();
    return colors;
}

// The order of the tests decides. Waste comes before ink and toner, and the levels come before the
// type, so low 0 with high 90 is Waste even when the type says toner. With high 100, or with -1
// for a level that was not given, the type word decides.
SupplyKind supplyKind(const QString& type, int low, int high, bool receptacle) {
    // Dropping the hyphens and the case lets one test cover both "waste-toner" and "wasteToner".
    const QString word = type.toLower().remove(QLatin1Char('-'));
    if (receptacle || word.startsWith(QLatin1String("waste"))) return SupplyKind::Waste;
    // A waste tank in marker-* terms: it never runs low, but warns when it
    // is nearly full.
    if (low == 0 && high > 0 && high < 100) return SupplyKind::Waste;
    if (word.startsWith(QLatin1String("ink"))) return SupplyKind::Ink;
    if (word.startsWith(QLatin1String("toner"))) return SupplyKind::Toner;
    return SupplyKind::Other;
}

QList<Supply> parsePrinterSupply(const QStringList& supplies, const QStringList& descriptions) {
    QList<Supply> result;
    for (qsizetype i = 0; i < supplies.size(); ++i) {
        const QHash<QString, QString> fields = supplyFields(supplies.at(i));
        // Skipping a value leaves i in step, so later supplies still meet their own descriptions.
        if (fields.isEmpty()) continue;
        Supply supply;
        supply.type = fields.value(QStringLiteral("type"));
        supply.name = textAt(descriptions, i);
        if (supply.name.isEmpty()) supply.name = supply.type;
        bool ok = false;
        const int level = fields.value(QStringLiteral("level")).toInt(&ok);
        // A missing capacity reads as 0, and then, as with 100, the level is taken to be a
        // percentage already. Otherwise it is scaled: level 3000 of 12000 gives 25.
        const int capacity = fields.value(QStringLiteral("maxcapacity")).toInt();
        if (!ok) {
            supply.level = kLevelUnknown;
        } else if (level < 0) {
            supply.level = std::max(level, kLevelSomeLeft);
        } else if (capacity > 0 && capacity != 100) {
            // Clamped before it is an int: a level far over a small
            // capacity would not fit one.
            supply.level = static_cast<int>(std::clamp(std::lround(level * 100.0 / capacity), 0L, 100L));
        } else {
            supply.level = std::min(level, 100);
        }
        const QString color = colorantColor(fields.value(QStringLiteral("colorantname")));
        if (!color.isEmpty()) supply.colors << color;
        const bool receptacle =
            fields.value(QStringLiteral("class")).compare(QLatin1String("receptacleThatIsFilled"), Qt::CaseInsensitive) == 0;
        supply.kind = supplyKind(supply.type, supply.low, supply.high, receptacle);
        result << supply;
    }
    return result;
}

PrinterStatus parsePrinterStatus(const StatusAttributes& attributes) {
    PrinterStatus status;
    status.makeAndModel = first(attributes, QStringLiteral("printer-make-and-model"));
    status.location = first(attributes, QStringLiteral("printer-location"));
    // Missing or unreadable text converts to 0 and so ends as Unknown; 3, 4 and 5 are the IPP
    // printer-state values.
    switch (first(attributes, QStringLiteral("printer-state")).toInt()) {
        case 3: status.state = PrinterState::Idle; break;
        case 4: status.state = PrinterState::Processing; break;
        case 5: status.state = PrinterState::Stopped; break;
        default: status.state = PrinterState::Unknown; break;
    }
    const QString accepting = first(attributes, QStringLiteral("printer-is-accepting-jobs"));
    if (accepting == QLatin1String("true")) status.accepting = true;
    if (accepting == QLatin1String("false")) status.accepting = false;
    for (const QString& value : attributes.value(QStringLiteral("printer-state-reasons"))) {
        if (const std::optional<StateReason> reason = stateReason(value)) status.reasons << *reason;
    }
    status.alerts = attributes.value(QStringLiteral("printer-alert"));
    // A time no calendar shows (before 1970, after the year 9999) is no
    // time the levels were reported.
    constexpr long long kLastSecondOf9999 = 253402300799;
    const long long changeTime = first(attributes, QStringLiteral("marker-change-time")).toLongLong();
    // Unreadable text converts to 0 as well, so 0 stands for no usable time.
    status.changeTime = changeTime > 0 && changeTime <= kLastSecondOf9999 ? changeTime : 0;

    const QStringList levels = attributes.value(QStringLiteral("marker-levels"));
    if (!levels.isEmpty()) {
        QStringList names = attributes.value(QStringLiteral("marker-names"));
        // A single value comes unescaped and unsplit from the print system:
        // its commas are its own.
        if (levels.size() == 1 && names.size() > 1) names = {names.join(QLatin1Char(','))};
        const QStringList colors = attributes.value(QStringLiteral("marker-colors"));
        const QStringList types = attributes.value(QStringLiteral("marker-types"));
        const QStringList lows = attributes.value(QStringLiteral("marker-low-levels"));
        const QStringList highs = attributes.value(QStringLiteral("marker-high-levels"));
        for (qsizetype i = 0; i < levels.size(); ++i) {
            Supply supply;
            supply.name = textAt(names, i);
            supply.colors = markerColors(textAt(colors, i));
            const int level = integerAt(levels, i, kLevelUnknown);
            supply.level = level < 0 ? std::max(level, kLevelSomeLeft) : std::min(level, 100);
            supply.type = textAt(types, i);
            // -1 marks a limit that was not given. A 0 here would let supplyKind take a supply
            // with a high level under 100 for a waste tank.
            supply.low = integerAt(lows, i, -1);
            supply.high = integerAt(highs, i, -1);
            supply.kind = supplyKind(supply.type, supply.low, supply.high);
            status.supplies << supply;
        }
    } else {
        status.supplies = parsePrinterSupply(attributes.value(QStringLiteral("printer-supply")),
                                             attributes.value(QStringLiteral("printer-supply-description")));
    }
    status.levelsReported = !status.supplies.isEmpty();
    return status;
}

bool canAskDevice(const PrinterStatus& queue) {
    const QString& uri = queue.deviceUri;
    return uri.isEmpty() || uri.startsWith(QLatin1String("ipp://")) || uri.startsWith(QLatin1String("ipps://")) ||
           uri.contains(QLatin1String("._tcp"));
}

PrinterStatus mergeStatus(const PrinterStatus& queue, const PrinterStatus& device) {
    PrinterStatus merged = queue;  // the queue's device stays
    if (!device.makeAndModel.isEmpty()) merged.makeAndModel = device.makeAndModel;
    if (!device.location.isEmpty()) merged.location = device.location;
    // Ranks the states so that the worse one wins: an idle queue (1) and a stopped device (3) give
    // Stopped, while a device whose state is unknown (0) changes nothing.
    const auto severity = [](PrinterState state) {
        switch (state) {
            case PrinterState::Stopped: return 3;
            case PrinterState::Processing: return 2;
            case PrinterState::Idle: return 1;
            case PrinterState::Unknown: break;
        }
        return 0;
    };
    if (severity(device.state) > severity(queue.state)) merged.state = device.state;
    // A device that does not say leaves the queue's answer; a queue that does not say takes the
    // device's.
    if (device.accepting) merged.accepting = queue.accepting ? (*queue.accepting && *device.accepting) : *device.accepting;
    for (const StateReason& reason : device.reasons) {
        // Only keywords are compared, so when both name a reason the queue's severity stays. The
        // search runs over merged, so a reason the device repeats is also added once.
        const bool known = std::any_of(merged.reasons.cbegin(), merged.reasons.cend(), [&](const StateReason& r) {
            return r.keyword == reason.keyword;
        });
        if (!known) merged.reasons << reason;
    }
    for (const QString& alert : device.alerts) {
        if (!merged.alerts.contains(alert)) merged.alerts << alert;
    }
    // Supplies and their time move together, so old levels are not shown with a new date; a
    // changeTime of 0 from the device also replaces the queue's.
    if (device.levelsReported) {
        merged.supplies = device.supplies;
        merged.changeTime = device.changeTime;
        merged.levelsReported = true;
    }
    return merged;
}

}  // namespace vex
