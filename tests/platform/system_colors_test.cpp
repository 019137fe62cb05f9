/*
 * Checks that system colours map to the palette, or to black for an element the system does not
 * know, first in the conversion itself and then in a drawn screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "colors/tcolor.h"
#include "entry/page_box_panel.h"
#include "entry/user_color_drawing.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/system_colors.h"
#include "sheets/sheet_scale.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

// The high byte FF marks a system colour and the low part is the element: element 5 is 0xFF000005.
TColor systemColor(std::uint32_t element) {
    return static_cast<TColor>(0xFF000000u | element);
}

TEST(SystemColors, AnElementTheSystemDoesNotKnowIsBlack) {
    for (const std::uint32_t element : {25u, 31u, 100u, 255u})
        EXPECT_EQ(toQColor(systemColor(element)), QColor(Qt::black)) << element;
    // The list item FFFFFFFF reads as -1: element 255.
    EXPECT_EQ(toQColor(static_cast<TColor>(-1)), QColor(Qt::black));
    // Known elements keep their palette colours.
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(toQColor(systemColor(5)), palette.color(QPalette::Base));
    EXPECT_EQ(toQColor(systemColor(15)), palette.color(QPalette::Button));
    EXPECT_EQ(toQColor(systemColor(0)), palette.color(QPalette::Window));
}

TEST(SystemColors, TheListItemFFFFFFFFIsDrawnBlack) {
    test::FakePlatform fake;
    fake.printer.SetPrinterIndex(-1);
    AppContext context(fake.platform());
    // The screen is drawn without a window, at the size the page box takes within 950 x 623.
    const QSize size = landscapePageBoxSize(context.printer(), QSize(950, 623));
    ImageCanvas image(size);
    drawSpecifiedColorScreen(context, image.canvas(), size, {QStringLiteral("FFFFFFFF")});
    const QImage drawn = image.finish();
    // The scale comes from the finished image, so the sheet position below lands on the swatch
    // whatever size was worked out above.
    const SheetScale scale(drawn.width(), drawn.height());
    // The solid swatch of the first row.
    EXPECT_EQ(drawn.pixelColor(scale.x(145), scale.y(245)), QColor(Qt::black));
}

}  // namespace
}  // namespace vex
