#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "colors/hex_color_text.h"

namespace vex {
namespace {

struct HexCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(HexColorText, ReadsDollarAndHexDigitsAsSigned32Bits) {
    const HexCase cases[] = {
        {"$000000", 0},
        {"$FF", 0xFF},
        {"$ff", 0xFF},
        {"$0000FF", 0xFF},
        {"$FF0000", 0x00FF0000},
        {"$aBcDeF", 0x00ABCDEF},
        {"$0", 0},
        {"$00000000000000000FFFFFFF", 0x0FFFFFFF},  // leading zeros are unlimited
        {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$FF000005", static_cast<std::int32_t>(0xFF000005u)},  // a system colour reference
        {"$7FFFFFFF", 0x7FFFFFFF},
    };
    for (const HexCase& c : cases) {
        EXPECT_EQ(readHexColorText(std::string_view(c.text)), c.value) << c.text;
    }
}

TEST(HexColorText, RejectsTextsThatAreNotHexNumbers) {
    const char* invalid[] = {
        "",      // nothing
        "$",     // no digits: an empty edit
        "FF",    // no "$"
        "$ FF",  // space
        "$FF ",  // trailing space
        "$-1",   // sign
        "$+1",
        "$00xyz",  // letters beyond F
        "$G",
        "$100000000",  // nine significant digits: the ninth arrives above $0FFFFFFF
        "$FFFFFFFF0", "$$FF", "$0x10",
    };
    for (const char* text : invalid) {
        EXPECT_EQ(readHexColorText(std::string_view(text)), std::nullopt) << text;
    }
}

TEST(HexColorText, NinthDigitIsRefusedOnlyWhenTheValueIsAlreadyAboveTheLimit) {
    // $0FFFFFFF × 16 + F still fits: the check is on the value before the digit.
    EXPECT_EQ(readHexColorText(std::string_view("$0FFFFFFFF")), -1);
    EXPECT_EQ(readHexColorText(std::string_view("$10000000F")), std::nullopt);
}

TEST(HexColorText, WideTextsReadTheSameAndOtherScriptsAreNotDigits) {
    EXPECT_EQ(readHexColorText(std::u16string_view(u"$00FF00")), 0x0000FF00);
    EXPECT_EQ(readHexColorText(std::u16string_view(u"$ＦＦ")), std::nullopt);  // full-width letters
    EXPECT_EQ(readHexColorText(std::u16string_view(u"$\u0130")), std::nullopt);
    // A byte above 0x7F must not be mistaken for a digit by sign extension.
    EXPECT_EQ(readHexColorText(std::string_view("$\xC3\xA9")), std::nullopt);
    const std::u16string withNul(u"$F\0F", 4);
    EXPECT_EQ(readHexColorText(std::u16string_view(withNul)), std::nullopt);
}

}  // namespace
}  // namespace vex
