#include <gtest/gtest.h>

#include "printing/print_queue.h"

namespace vex {
namespace {

// The print system may give a queue's resolution per centimetre; the
// program works in dots per inch.
TEST(PrintQueueResolution, PerCentimetreBecomesPerInchRoundedToTheNearestDot) {
    const struct {
        int x, y;
        bool perCentimetre;
        int inchX, inchY;
    } cases[] = {
        {600, 600, false, 600, 600},  // already per inch: unchanged
        {300, 1200, false, 300, 1200},
        {236, 236, true, 599, 599},  // 599.44
        {118, 236, true, 300, 599},  // 299.72, axes apart
        {24, 48, true, 61, 122},     // 60.96 and 121.92 round up
        {0, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        const print_queue::Resolution r = print_queue::resolutionPerInch(c.x, c.y, c.perCentimetre);
        EXPECT_EQ(r.x, c.inchX) << c.x << "x" << c.y << (c.perCentimetre ? " per cm" : " per inch");
        EXPECT_EQ(r.y, c.inchY) << c.x << "x" << c.y << (c.perCentimetre ? " per cm" : " per inch");
    }
}

}  // namespace
}  // namespace vex
