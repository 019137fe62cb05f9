#include "platform/locale_format.h"

#include <QLocale>
#include <QRegularExpression>

namespace vex {

QString shortDateText(const QDate& date) {
    const QLocale locale = QLocale::system();
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

QString longTimeText(const QTime& time) {
    const QLocale locale = QLocale::system();
    // Qt's long format names the time zone ("t"); the classic long time
    // format has hours, minutes and seconds only.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    return locale.toString(time, format.trimmed());
}

}  // namespace vex
