/*
 * Turns printer status values into the Japanese text shown to the user. Each function depends on
 * its argument alone and keeps nothing between calls, apart from the constant table of reason
 * names. Values without a word of their own still give readable text: states and supply kinds end
 * in a general word, and an unlisted reason comes back as its keyword.
 */
#include "printing/printer_status_names.h"

#include <QHash>

namespace vex {

QString printerStateName(PrinterState state) {
    switch (state) {
        case PrinterState::Idle: return QStringLiteral("待機中");
        case PrinterState::Processing: return QStringLiteral("印刷中");
        case PrinterState::Stopped: return QStringLiteral("停止中");
        // There is no default label, so Unknown and a value outside the enumerators both reach the
        // return below the switch.
        case PrinterState::Unknown: break;
    }
    return QStringLiteral("不明");
}

QString acceptingJobsText(const std::optional<bool>& accepting) {
    // This tests whether there is an answer at all; an optional that holds false passes on and is
    // worded as refusing jobs.
    if (!accepting) return QStringLiteral("不明");
    return *accepting ? QStringLiteral("受け付けています") : QStringLiteral("受け付けていません");
}

QString stateReasonName(const QString& keyword) {
    // Built on the first call and only read afterwards. The lookup is exact and case-sensitive:
    // "toner-low" is found, while "toner-low-warning" is not, so the severity suffix must be gone
    // before the call.
    static const QHash<QString, QString> names{
        {QStringLiteral("media-empty"), QStringLiteral("用紙がありません")},
        {QStringLiteral("media-jam"), QStringLiteral("紙詰まり")},
        {QStringLiteral("media-low"), QStringLiteral("用紙が少なくなっています")},
        {QStringLiteral("media-needed"), QStringLiteral("用紙を補給してください")},
        {QStringLiteral("door-open"), QStringLiteral("扉が開いています")},
        {QStringLiteral("cover-open"), QStringLiteral("カバーが開いています")},
        {QStringLiteral("interlock-open"), QStringLiteral("安全装置が開いています")},
        {QStringLiteral("toner-low"), QStringLiteral("トナーが少なくなっています")},
        {QStringLiteral("toner-empty"), QStringLiteral("トナーがありません")},
        {QStringLiteral("marker-supply-low"), QStringLiteral("インクまたはトナーが少なくなっています")},
        {QStringLiteral("marker-supply-empty"), QStringLiteral("インクまたはトナーがありません")},
        {QStringLiteral("marker-supply-missing"), QStringLiteral("インクまたはトナーが取り付けられていません")},
        {QStringLiteral("marker-waste-almost-full"), QStringLiteral("廃インク・廃トナーの容器がまもなく満杯です")},
        {QStringLiteral("marker-waste-full"), QStringLiteral("廃インク・廃トナーの容器が満杯です")},
        {QStringLiteral("waste-receptacle-almost-full"), QStringLiteral("回収容器がまもなく満杯です")},
        {QStringLiteral("waste-receptacle-full"), QStringLiteral("回収容器が満杯です")},
        {QStringLiteral("developer-low"), QStringLiteral("現像剤が少なくなっています")},
        {QStringLiteral("developer-empty"), QStringLiteral("現像剤がありません")},
        {QStringLiteral("opc-near-eol"), QStringLiteral("感光体の交換時期が近づいています")},
        {QStringLiteral("opc-life-over"), QStringLiteral("感光体の交換時期です")},
        {QStringLiteral("fuser-over-temp"), QStringLiteral("定着器が高温です")},
        {QStringLiteral("fuser-under-temp"), QStringLiteral("定着器が温まっていません")},
        {QStringLiteral("input-tray-missing"), QStringLiteral("給紙トレイがありません")},
        {QStringLiteral("output-tray-missing"), QStringLiteral("排紙トレイがありません")},
        {QStringLiteral("output-area-almost-full"), QStringLiteral("排紙トレイがまもなく満杯です")},
        {QStringLiteral("output-area-full"), QStringLiteral("排紙トレイが満杯です")},
        {QStringLiteral("offline"), QStringLiteral("オフライン")},
        {QStringLiteral("paused"), QStringLiteral("一時停止中")},
        {QStringLiteral("moving-to-paused"), QStringLiteral("一時停止しようとしています")},
        {QStringLiteral("shutdown"), QStringLiteral("電源が切れています")},
        {QStringLiteral("timed-out"), QStringLiteral("プリンターが応答しません")},
        {QStringLiteral("connecting-to-device"), QStringLiteral("プリンターに接続しています")},
        {QStringLiteral("stopped-partly"), QStringLiteral("一部の機能が止まっています")},
        {QStringLiteral("stopping"), QStringLiteral("停止しようとしています")},
        {QStringLiteral("spool-area-full"), QStringLiteral("スプール領域が満杯です")},
        {QStringLiteral("other"), QStringLiteral("その他の状態")},
    };
    return names.value(keyword, keyword);
}

QString severityName(ReasonSeverity severity) {
    switch (severity) {
        case ReasonSeverity::Report: return QStringLiteral("情報");
        case ReasonSeverity::Warning: return QStringLiteral("警告");
        // Error shares the last return with a value outside the enumerators, so an unexpected
        // severity is shown as the gravest.
        case ReasonSeverity::Error: break;
    }
    return QStringLiteral("エラー");
}

QString supplyKindName(const Supply& supply) {
    switch (supply.kind) {
        case SupplyKind::Ink: return QStringLiteral("インク");
        case SupplyKind::Toner: return QStringLiteral("トナー");
        case SupplyKind::Waste:
            // The word is searched for anywhere in the type and in any case: "wasteToner" gives
            // the toner container, "waste-ink" the ink one. Toner is tested first, so it wins in a
            // type that has both words; a type with neither falls to the general container.
            if (supply.type.contains(QLatin1String("toner"), Qt::CaseInsensitive)) return QStringLiteral("廃トナー容器");
            if (supply.type.contains(QLatin1String("ink"), Qt::CaseInsensitive)) return QStringLiteral("廃インク容器");
            return QStringLiteral("回収容器");
        case SupplyKind::Other: break;
    }
    return QStringLiteral("消耗品");
}

QString supplyLevelText(const Supply& supply) {
    // Must come before the number is formatted, or a level that is not known would be shown as a
    // percentage.
    if (!supply.levelKnown()) return QStringLiteral("不明");
    const QString percent = QStringLiteral("%1%").arg(supply.level);
    // Receptacles are settled before runsLow is asked, so the running-low note is not put on a
    // container that fills up.
    if (supply.isReceptacle()) {
        return percent + (supply.nearlyFull() ? QStringLiteral("（まもなく満杯）") : QStringLiteral("（回収量）"));
    }
    return supply.runsLow() ? percent + QStringLiteral("（残りわずか）") : percent;
}

}  // namespace vex
