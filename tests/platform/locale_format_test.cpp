#include <gtest/gtest.h>

#include <QLocale>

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

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleFormat,
    ::testing::Values(
        LocaleCase{"ja_JP", QDate(2026, 12, 15), QTime(9, 5, 7), "2026/12/15", "9:05:07"},
        LocaleCase{"ja_JP", QDate(2015, 3, 1), QTime(21, 40, 33), "2015/03/01", "21:40:33"},
        LocaleCase{"ja_JP", QDate(2015, 3, 1), QTime(0, 0, 0), "2015/03/01", "0:00:00"},
        LocaleCase{"de_DE", QDate(2026, 12, 15), QTime(9, 5, 7), "15.12.26", "09:05:07"},
        LocaleCase{"en_US", QDate(2026, 12, 15), QTime(21, 5, 7), "12/15/26", "9:05:07 PM"}));

}  // namespace
}  // namespace vex
