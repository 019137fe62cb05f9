/*
 * Checks the colours that gradationRowColors builds from a start, an interval and a count, one
 * colour per row. The rows are 32-bit sums capped at white, a missing value means something
 * different on screen and on paper, and a count that is too small or too large still gives a
 * usable list. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "sheets/gradation_rows.h"

#include <limits>

namespace vex {
namespace {

TEST(GradationRows, StepsFromTheStartInWrappingArithmeticCappedAtWhite) {
    // Row i is start + i × interval in 32 bits, and a result above 0xFFFFFF, compared as a signed
    // number, becomes white. 0xFF000005 is negative when signed, so it passes below the cap.
    struct Case {
        std::int32_t start, interval;
        int count;
        std::vector<TColor> rows;
    };
    const Case cases[] = {
        {0x000000, 0xFF, 1, {0x000000}},                      // the start-up values
        {0x000000, 0xFF, 3, {0x000000, 0x0000FF, 0x0001FE}},  // a carry out of red moves into green
        {0xFFFF00, 0x000100, 2, {0xFFFF00, 0xFFFFFF}},        // $1000000 is capped to white
        {static_cast<std::int32_t>(0xFF000005u),
         0,
         2,  // a system colour reference is not capped
         {static_cast<TColor>(0xFF000005u), static_cast<TColor>(0xFF000005u)}},
        {0x7FFFFFFF,
         1,
         2,
         {0xFFFFFF, std::numeric_limits<std::int32_t>::min()}},  // wraps to negative, passes
        {-1, -1, 3, {-1, -2, -3}},
        {0x10,
         0x7FFFFFFF,
         3,
         {0x10, static_cast<TColor>(0x8000000Fu), 0x0E}},  // low 32 bits of the product
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gradationRowColors({c.start, c.interval, c.count}, SheetTarget::Screen), c.rows)
            << std::hex << c.start << " + " << c.interval;
    }
}

TEST(GradationRows, InvalidTextsCountAsZeroOnScreenAndBlackenEveryRowOnPaper) {
    const GradationValues noInterval{0x00FF00, std::nullopt, 3};
    EXPECT_EQ(gradationRowColors(noInterval, SheetTarget::Screen),
              (std::vector<TColor>{0xFF00, 0xFF00, 0xFF00}));
    EXPECT_EQ(gradationRowColors(noInterval, SheetTarget::Paper), (std::vector<TColor>{0, 0, 0}));

    // A missing start counts as 0 on screen, giving 0, 0x10 and 0x20; on paper one missing value
    // turns every row to 0.
    const GradationValues noStart{std::nullopt, 0x10, 3};
    EXPECT_EQ(gradationRowColors(noStart, SheetTarget::Screen),
              (std::vector<TColor>{0, 0x10, 0x20}));
    EXPECT_EQ(gradationRowColors(noStart, SheetTarget::Paper), (std::vector<TColor>{0, 0, 0}));

    const GradationValues valid{0x10, 0x10, 2};
    EXPECT_EQ(gradationRowColors(valid, SheetTarget::Paper), (std::vector<TColor>{0x10, 0x20}));
}

TEST(GradationRows, CountsOutsideTheRangeNeverMisbehave) {
    EXPECT_TRUE(gradationRowColors({0, 1, 0}, SheetTarget::Screen).empty());
    EXPECT_TRUE(gradationRowColors({0, 1, -999}, SheetTarget::Screen).empty());
    const auto many =
        gradationRowColors({0, 1, std::numeric_limits<int>::max()}, SheetTarget::Screen);
    ASSERT_FALSE(many.empty());
    EXPECT_LE(many.size(), 18u);  // the rows that can show
    // Row 16 is 0 + 16 × 1, so at least 17 rows must come back.
    EXPECT_EQ(many[16], 16);
}

}  // namespace
}  // namespace vex
