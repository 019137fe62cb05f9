/*
 * Checks how control and direction characters are written out as visible escapes before a text
 * from elsewhere is shown. A table covers shownText(); NUL and the line breaks of shownMessage()
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include "platform/shown_text.h"

namespace vex {
namespace {

struct ShownCase {
    const char* name;
    const char16_t* given;
    const char16_t* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, ControlsAreWrittenOut) {
    const ShownCase& c = GetParam();
    // fromUtf16() without a length stops at the first NUL, so a NUL cannot be given as a row.
    EXPECT_EQ(shownText(QString::fromUtf16(c.given)), QString::fromUtf16(c.shown));
}

// A backslash is doubled only where it would read as an escape with what follows: "\new" becomes
// "\\new", but "\Users" and a trailing backslash stay. Of two before a "b", only the first is
// doubled, which makes three.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    ::testing::Values(
        ShownCase{"Plain", u"HP LaserJet 4 (2F 事務室)", u"HP LaserJet 4 (2F 事務室)"},
        ShownCase{"ColourSequence", u"Evil\x1b[31mRED\x1b[0m", u"Evil\\e[31mRED\\e[0m"},
        ShownCase{"TitleSequence", u"\x1b]0;owned\x07x", u"\\e]0;owned\\x07x"},
        ShownCase{"LineBreaks", u"a\r\nb\tc", u"a\\r\\nb\\tc"},
        ShownCase{"OtherC0AndDel", u"\x01\x1f\x7f", u"\\x01\\x1F\\x7F"},
        ShownCase{"C1Controls", u"\u0080\u009b31m\u009f", u"\\x80\\x9B31m\\x9F"},
        ShownCase{"DirectionOverrides", u"abc\u202Etxt.exe\u2066\u200F", u"abc\\u202Etxt.exe\\u2066\\u200F"},
        ShownCase{"LineSeparator", u"a\u2028b", u"a\\u2028b"},
        ShownCase{"WindowsFolder", u"C:\\Users\\data", u"C:\\Users\\data"},
        ShownCase{"BackslashThatReadsAsAnEscape", u"C:\\new\\x41\\e", u"C:\\\\new\\\\x41\\\\e"},
        ShownCase{"DoubledBackslash", u"a\\\\b", u"a\\\\\\b"},
        ShownCase{"BackslashBeforeAWrittenOutControl", u"\\\x1b", u"\\\\\\e"},
        ShownCase{"TrailingBackslash", u"a\\", u"a\\"},
        ShownCase{"NoBreakSpaceAndKana", u"\u00a0ｶﾗｰ", u"\u00a0ｶﾗｰ"}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(ShownText, NulIsWrittenOut) {
    // The NUL is put in through arg(), which keeps it as an ordinary character of the string.
    EXPECT_EQ(shownText(QString(QStringLiteral("a%1b")).arg(QChar(0))), QStringLiteral("a\\x00b"));
}

// A line feed stays a real line break here, while a carriage return is still written out.
TEST(ShownMessage, KeepsItsOwnLineBreaksOnly) {
    EXPECT_EQ(shownMessage(QStringLiteral("line one\nEvil\x1b[31m\r")),
              QStringLiteral("line one\nEvil\\e[31m\\r"));
}

}  // namespace
}  // namespace vex
