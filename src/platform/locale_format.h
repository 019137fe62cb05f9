#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace vex {

// The date in the user's short date format ("2015/03/01" in Japan).
QString shortDateText(const QDate& date);
// The time in the user's long time format ("9:05:07"), without a time zone.
QString longTimeText(const QTime& time);

}  // namespace vex
