#pragma once

#include <QString>

#include "platform/printer_status.h"

namespace vex {

// The Japanese words the window uses for a printer's status.

// "待機中", "印刷中", "停止中", or "不明".
QString printerStateName(PrinterState state);
// Whether it accepts jobs: "受け付けています", "受け付けていません", or "不明".
QString acceptingJobsText(const std::optional<bool>& accepting);
// The reason in Japanese (looked up by its keyword, the suffix already
// stripped); a reason without a name shows its keyword.
QString stateReasonName(const QString& keyword);
// "情報", "警告", "エラー".
QString severityName(ReasonSeverity severity);
// What the supply is: "インク", "トナー", "廃インク容器", "廃トナー容器",
// "回収容器" or "消耗品".
QString supplyKindName(const Supply& supply);
// Its level as the page shows it: "75%", "8%（残りわずか）" for a
// consumable at its low level, "25%（回収量）" and "95%（まもなく満杯）" for
// a receptacle, which fills up; "不明" when the printer does not know it.
QString supplyLevelText(const Supply& supply);

}  // namespace vex
