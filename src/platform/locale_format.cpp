#include "platform/locale_format.h"

namespace vex {

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

QString longTimeText(const QTime& time, const QLocale& locale) {
    // Qt's long format for Japanese spells the units out ("H時mm分ss秒");
    // a Japanese desktop writes its times with colons, hours unpadded.
    if (locale.language() == QLocale::Japanese)
        return locale.toString(time, QStringLiteral("H:mm:ss"));
    // Qt's long format names the time zone ("t"); the classic long time
    // format has hours, minutes and seconds only.
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString withoutTimeZone(const QString& format) {
    // Read by hand rather than with a regular expression: this runs at the
    // window's first paint, and the expression engine's library would be
    // loaded and compiled for it alone.
    QString result;
    const qsizetype size = format.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // A quoted literal, '' standing for a quote, copied unchanged.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? size : end + 1;
            result += QStringView(format).mid(i, stop - i);
            i = stop;
            continue;
        }
        const bool wordBefore = i > 0 && format.at(i - 1).isLetterOrNumber();
        if (c == u't' && !wordBefore) {
            qsizetype end = i;
            while (end < size && format.at(end) == u't') ++end;
            if (end == size || !format.at(end).isLetterOrNumber()) {
                // The zone field goes with brackets of its own ("(t)",
                // "[t]") and with the spaces on both sides.
                if (!result.isEmpty() && end < size &&
                    ((result.back() == u'(' && format.at(end) == u')') ||
                     (result.back() == u'[' && format.at(end) == u']'))) {
                    result.chop(1);
                    ++end;
                }
                while (!result.isEmpty() && result.back().isSpace()) result.chop(1);
                while (end < size && format.at(end).isSpace()) ++end;
                if (!result.isEmpty() && end < size) result += u' ';
                i = end;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result.trimmed();
}

}  // namespace vex
