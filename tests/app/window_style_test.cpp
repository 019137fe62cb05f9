/*
 * Checks the toolbar overflow arrows that WindowStyle supplies and that a message box icon still
 * comes from its base style. The arrows are rendered at 16 by 16 pixels and judged by their alpha
 * alone, through the mirror and turn that relate one direction to another, so no reference
 * pictures are needed.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <cstdlib>

#include "app/window_style.h"

namespace vex {
namespace {

QImage arrows(const WindowStyle& style, QStyle::StandardPixmap which,
              Qt::LayoutDirection direction) {
    QStyleOption option;
    option.direction = direction;
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    return style.standardIcon(which, &option)
        .pixmap(16, 16)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Counts the pixels that are more than half opaque. QRect's bottom() and right() are the last
// coordinates inside, 15 for a 16-pixel image, hence the <= in both loops.
int inkIn(const QImage& image, const QRect& part) {
    int ink = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) ++ink;
    return ink;
}

// Pixels whose coverage differs markedly: antialiasing may round a turned
// line a little differently.
int differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64) ++count;
    return count;
}

TEST(WindowStyleTest, OverflowArrowsPointAlongTheBarAndMirrorRightToLeft) {
    WindowStyle style;
    const QImage right =
        arrows(style, QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight);
    const QImage left = arrows(style, QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft);
    const QImage down = arrows(style, QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight);
    // A wrong size must stop the test here, because differing() walks the first image's bounds and
    // reads the second at the same coordinates.
    for (const QImage* image : {&right, &left, &down}) ASSERT_EQ(image->size(), QSize(16, 16));
    // Drawn, in the text colour.
    EXPECT_GT(inkIn(right, right.rect()), 10);
    // The right-pointing pair is the left-pointing one mirrored, and the
    // downward pair the right-pointing one turned about the diagonal.
    EXPECT_LE(differing(left, right.mirrored(true, false)), 4);
    // This matrix swaps x and y: ink at (12, 5) moves to (5, 12).
    EXPECT_LE(differing(down, right.transformed(QTransform(0, 1, 1, 0, 0, 0))), 4);
    // Blank or symmetric pictures would pass the two comparisons above; these lower bounds rule
    // them out.
    EXPECT_GT(differing(right, left), 10);
    EXPECT_GT(differing(right, down), 10);
}

TEST(WindowStyleTest, EveryOtherIconIsTheApplicationStylesOwn) {
    WindowStyle style;
    const QIcon critical = style.standardIcon(QStyle::SP_MessageBoxCritical);
    EXPECT_FALSE(critical.isNull());
    EXPECT_EQ(
        critical.pixmap(32, 32).toImage(),
        style.baseStyle()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage());
}

}  // namespace
}  // namespace vex
