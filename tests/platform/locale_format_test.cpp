/*
 * Checks the date and time texts in two stages: withoutTimeZone strips the zone field from a
 * format string, and shortDateText and longTimeText give the finished text for a locale. Fixed
 * rows pin the exact results for a few locales and formats. The last test then goes through the
 * locales Qt knows and checks rules that must hold whatever their formats are.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "platform/locale_format.h"

namespace vex {
namespace {

struct LocaleCase {
    const char* locale;
    QDate date;
    QTime time;
    const char* dateText;
    const char* timeText;
};

// GoogleTest finds this function by the argument's type; without it a failing row would be shown
// as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale << ' ' << c.timeText;
}

class LocaleFormat : public ::testing::TestWithParam<LocaleCase> {};

// Japanese reads "2026/12/15 9:05:07", not Qt's "9時05分07秒"; other locales
// keep their own short date and long time, without the time zone.
TEST_P(LocaleFormat, ShortDateAndLongTimeWithoutZone) {
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(shortDateText(c.date, locale), QString::fromUtf8(c.dateText));
    EXPECT_EQ(longTimeText(c.time, locale), QString::fromUtf8(c.timeText));
}

// In Japanese the month and day are padded but the hour is not, so midnight reads "0:00:00". The
// German row keeps its padded hour and the American one its AM/PM mark, which shows that the
// Japanese rule stays with Japanese.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleFormat,
    ::testing::Values(
        LocaleCase{"ja_JP", QDate(2026, 12, 15), QTime(9, 5, 7), "2026/12/15", "9:05:07"},
        LocaleCase{"ja_JP", QDate(2015, 3, 1), QTime(21, 40, 33), "2015/03/01", "21:40:33"},
        LocaleCase{"ja_JP", QDate(2015, 3, 1), QTime(0, 0, 0), "2015/03/01", "0:00:00"},
        LocaleCase{"de_DE", QDate(2026, 12, 15), QTime(9, 5, 7), "15.12.26", "09:05:07"},
        LocaleCase{"en_US", QDate(2026, 12, 15), QTime(21, 5, 7), "12/15/26", "9:05:07 PM"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
        // Test names must be unique and may hold only letters, digits and underscores. The time
        // tells the three Japanese rows apart, as in "ja_JP_At090507".
        return std::string(info.param.locale) + "_At" +
               info.param.time.toString(QStringLiteral("HHmmss")).toStdString();
    });

struct FormatCase {
    const char* name;
    const char* format;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.format << '"';
}

class ZoneFieldTest : public ::testing::TestWithParam<FormatCase> {};

// The zone takes one neighbouring space with it: "h:mm:ss t AP" has two around the t and keeps
// one, giving "h:mm:ss AP". After an unclosed quote the rest counts as quoted, so its t stays.
TEST_P(ZoneFieldTest, GoesWithItsBracketsAndSpaces) {
    EXPECT_EQ(withoutTimeZone(QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ZoneFieldTest,
    ::testing::Values(FormatCase{"ZoneLast", "HH:mm:ss t", "HH:mm:ss"},
                      FormatCase{"ZoneFirst", "t HH:mm:ss", "HH:mm:ss"},
                      FormatCase{"LongZoneName", "h:mm:ss AP tttt", "h:mm:ss AP"},
                      FormatCase{"ZoneBeforeAmPm", "h:mm:ss t AP", "h:mm:ss AP"},
                      FormatCase{"ZoneInParentheses", "HH:mm:ss (t)", "HH:mm:ss"},
                      FormatCase{"ZoneInBrackets", "APh:mm:ss [t]", "APh:mm:ss"},
                      FormatCase{"ZoneBeforeAmPmPrefix", "t APh:mm:ss", "APh:mm:ss"},
                      // Quoted text and letters inside words stay.
                      FormatCase{"QuotedWordKept", "'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
                      FormatCase{"QuotedTKept", "H 'at t' mm", "H 'at t' mm"},
                      FormatCase{"QuotedApostropheKept", "H 'o''clock' t", "H 'o''clock'"},
                      FormatCase{"NoZone", "HH:mm:ss", "HH:mm:ss"},
                      FormatCase{"ZoneAlone", "t", ""},
                      FormatCase{"UnclosedQuoteKept", "'unclosed t", "'unclosed t"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Every locale's long time: no zone, no bracket left empty, the seconds kept.
TEST(LongTimeText, NoLocaleShowsAZone) {
    const QTime time(21, 5, 7);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
        // Quoted words may contain a t or an s that is no field, so they are removed before the
        // letters are looked for. A doubled apostrophe does no harm: 'o''clock' matches as 'o' and
        // 'clock', and both go.
        QString unquoted = format;
        unquoted.remove(QRegularExpression(QStringLiteral("'[^']*'")));
        EXPECT_FALSE(unquoted.contains(u't'))
            << locale.name().toStdString() << ' ' << format.toStdString();
        EXPECT_FALSE(format.contains(QStringLiteral("()")) || format.contains(QStringLiteral("[]")))
            << locale.name().toStdString();
        EXPECT_TRUE(unquoted.contains(u's')) << locale.name().toStdString();
        // Compares two truths: the text must equal Qt's own rendering of the stripped format for
        // every language but Japanese, and must differ from it for Japanese. A Japanese locale
        // that fell back to Qt's form would therefore fail too.
        EXPECT_EQ(longTimeText(time, locale) == locale.toString(time, format),
                  locale.language() != QLocale::Japanese)
            << locale.name().toStdString();
    }
}

}  // namespace
}  // namespace vex
