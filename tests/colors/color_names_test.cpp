/*
 * Pins the fixed tables of colour identifiers, standard colours and fill patterns, and the text
 * that ColorToString makes from a colour value. Standard colours and patterns are looked up by a
 * number counting from 1, and a number outside the table throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colors/color_names.h"
#include "colors/fill_patterns.h"
#include "colors/standard_colors.h"

namespace vex {
namespace {

struct NameCase {
    TColor color;
    const char* expected;
};

TEST(ColorToString, NamesIdentifiersSystemColoursAndHex) {
    // A value with no identifier becomes "$" and eight upper-case hex digits: 65790 is 0x100FE and
    // gives $000100FE, while -1 has all 32 bits set. Some rows sit right beside a named value:
    // 0xFF00001E is clMenuBar, but 0xFF00001F falls back to hex.
    const NameCase cases[] = {
        {0x00C0C0C0, "clSilver"},     {0x00808080, "clGray"},         {0x00C0DCC0, "clMoneyGreen"},
        {0x00A4A0A0, "clMedGray"},    {static_cast<TColor>(0xFF000005), "clWindow"},
        {static_cast<TColor>(0xFF000000), "clScrollBar"},            {static_cast<TColor>(0xFF00001E), "clMenuBar"},
        {0x20000000, "clDefault"},    {0x1FFFFFFF, "clNone"},
        {0x00123456, "$00123456"},    {65790, "$000100FE"},           {-1, "$FFFFFFFF"},
        {0x00FFFFFE, "$00FFFFFE"},    {static_cast<TColor>(0xFF00001F), "$FF00001F"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ColorToString(c.color), c.expected) << std::hex << c.color;
    }
}

TEST(ColorToString, EveryStandardColourHasItsOwnIdentifier) {
    const char* expected[] = {"clBlack", "clMaroon", "clGreen", "clOlive",   "clNavy", "clPurple",
                              "clTeal",  "clGray",   "clSilver", "clRed",    "clLime", "clBlue",
                              "clFuchsia", "clAqua", "clYellow", "clWhite"};
    // Rows count from 1 and the array from 0, hence n - 1. The array has 16 names, so a larger
    // colour count needs more of them here.
    for (int n = 1; n <= kStandardColorCount; ++n) {
        EXPECT_EQ(ColorToString(standardColor(n).color), expected[n - 1]) << n;
    }
}

TEST(IdentifierTable, HoldsFiftyTwoDistinctNames) {
    EXPECT_EQ(identifierTableSize(), 52);
    // Thirty system colours: every element number that has a name maps back
    // to a distinct identifier.
    std::set<std::string> names;
    for (std::uint32_t element = 0; element <= 30; ++element) {
        const std::string name = ColorToString(static_cast<TColor>(0xFF000000u + element));
        // An identifier starts with "c" and the hex fallback with "$". The loop tries 31 elements
        // for 30 names, so exactly one adds nothing new to the set.
        if (name[0] == 'c') names.insert(name);
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(names.count("cl3DDkShadow"), 1u);
}

TEST(StandardColours, RowsInSheetOrder) {
    EXPECT_STREQ(standardColor(1).japaneseName, "黒色");
    EXPECT_EQ(standardColor(11).color, 0x0000FF00);
    EXPECT_STREQ(standardColor(11).japaneseName, "濃緑色");
    // Red is the low byte: 0x00008080 is red 80 and green 80, which is olive. Read as RRGGBB it
    // would be teal.
    EXPECT_EQ(standardColor(4).color, 0x00008080);
    EXPECT_STREQ(standardColor(16).japaneseName, "白色");
    EXPECT_THROW(standardColor(0), std::out_of_range);
    EXPECT_THROW(standardColor(17), std::out_of_range);
}

TEST(FillPatterns, ColumnsInSheetOrder) {
    EXPECT_STREQ(fillPattern(1).identifierName, "bsSolid");
    EXPECT_EQ(fillPattern(2).style, BrushStyle::BDiagonal);
    EXPECT_STREQ(fillPattern(2).japaneseName, "右上斜線");
    EXPECT_EQ(fillPattern(3).style, BrushStyle::FDiagonal);
    EXPECT_STREQ(fillPattern(8).identifierName, "bsClear");
    EXPECT_EQ(fillPattern(8).style, BrushStyle::Clear);
    EXPECT_THROW(fillPattern(9), std::out_of_range);
}

}  // namespace
}  // namespace vex
