#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace vex {

// The date in the locale's short date format ("2015/03/01" in Japan).
QString shortDateText(const QDate& date, const QLocale& locale = QLocale::system());
// The time in the locale's long time format without a time zone: "9:05:07"
// in Japan, "09:05:07" in Germany, "9:05:07 AM" in the United States.
QString longTimeText(const QTime& time, const QLocale& locale = QLocale::system());

}  // namespace vex
