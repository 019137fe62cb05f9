/*
 * Checks how a user's hex items become row colours. readSpecifiedRows puts "$00" before each item
 * and reads the result as a number; the first item that fails ends the reading and comes back as
 * badText, from which notAnIntegerMessage builds the message.
 */
#include <gtest/gtest.h>

#include "colors/hex_color_text.h"
#include "sheets/user_color_rows.h"

namespace vex {
namespace {

TEST(SpecifiedRows, EachItemReadsAsDollarZeroZeroAndTheItem) {
    struct Case {
        const char* item;
        TColor color;
    };
    // The low byte is red, so "FF0000" is blue. An empty item leaves "$00", which is 0, and eight
    // F digits fill all 32 bits, which reads as -1.
    const Case cases[] = {
        {"0000FF", clRed},      {"FF0000", clBlue}, {"FFFFFF", clWhite},    {"ff", 0xFF}, {"", 0},
        {"F0CAA6", 0x00F0CAA6}, {"FFFFFFFF", -1},   {"0000000000FF", 0xFF},  // leading zeros are
                                                                             // unlimited
    };
    for (const Case& c : cases) {
        const SpecifiedRows rows = readSpecifiedRows({QString::fromLatin1(c.item)});
        ASSERT_FALSE(rows.badText) << c.item;
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(rows.rows[0], c.color) << c.item;
    }
}

TEST(SpecifiedRows, ReadingStopsAtTheFirstItemThatIsNotANumber) {
    for (const char* bad : {"xyz", " FF", "FF ", "-1", "1FFFFFFFF", "$FF", "ＦＦ"}) {
        const SpecifiedRows rows =
            readSpecifiedRows({QStringLiteral("0000FF"), QStringLiteral("FF0000"),
                               QString::fromUtf8(bad), QStringLiteral("00FF00")});
        // The valid item after the bad one is not added, while the two before it are kept.
        EXPECT_EQ(rows.rows, (std::vector<TColor>{clRed, clBlue})) << bad;
        ASSERT_TRUE(rows.badText) << bad;
        EXPECT_EQ(*rows.badText, QStringLiteral("$00") + QString::fromUtf8(bad));
    }
    EXPECT_EQ(notAnIntegerMessage(QStringLiteral("$00xyz")),
              QStringLiteral("'$00xyz' は整数ではありません"));
}

TEST(SpecifiedRows, ABadItemFarDownIsFoundButOnlyRowsThatShowAreKept) {
    QStringList items(1'000'000, QStringLiteral("00FF00"));
    items[999'999] = QStringLiteral("G");
    const SpecifiedRows rows = readSpecifiedRows(items);
    // The cap limits what is stored, not what is checked: item 1,000,000 is still reached.
    EXPECT_EQ(rows.rows.size(), 18u);
    ASSERT_TRUE(rows.badText);
    EXPECT_EQ(*rows.badText, QStringLiteral("$00G"));
}

TEST(SpecifiedRows, AHugeBadItemGivesAMessageOfReadableLength) {
    const QString huge = QStringLiteral("$00") + QString(10'000'000, QLatin1Char('x'));
    const QString message = notAnIntegerMessage(huge);
    EXPECT_LT(message.size(), 300);
    EXPECT_TRUE(message.startsWith(QStringLiteral("'$00xxx")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("…' は整数ではありません")));
}

TEST(HexDigits, ArePartOfTheColourTextAfterTheDollar) {
    EXPECT_EQ(readHexDigits(std::u16string_view(u"00FF")), 0xFF);
    // Without the "$00" in front there is no digit to read, so empty text gives no value instead
    // of 0.
    EXPECT_EQ(readHexDigits(std::u16string_view(u"")), std::nullopt);
    EXPECT_EQ(readHexDigits(std::string_view("123456789")), std::nullopt);
}

}  // namespace
}  // namespace vex
