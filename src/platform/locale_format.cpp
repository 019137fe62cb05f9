#include "platform/locale_format.h"

#include <QRegularExpression>

namespace vex {

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

QString longTimeText(const QTime& time, const QLocale& locale) {
    // Qt's long format for Japanese spells the units out ("H時mm分ss秒");
    // a Japanese desktop writes its times with colons, hours unpadded.
    if (locale.language() == QLocale::Japanese) return locale.toString(time, QStringLiteral("H:mm:ss"));
    // Qt's long format names the time zone ("t"); the classic long time
    // format has hours, minutes and seconds only.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    return locale.toString(time, format.trimmed());
}

}  // namespace vex
