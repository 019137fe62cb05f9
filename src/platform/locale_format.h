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
// A QLocale time format without its time zone fields ("t", "tt"...), their
// own brackets and the spaces around them; quoted text is kept as it is.
QString withoutTimeZone(const QString& format);

}  // namespace vex
