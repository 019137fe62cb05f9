/*
 * Compares the icons given by toolbarIcon and programIcon, pixel for pixel, with SVG pictures
 * rendered afresh from the source tree. One helper renders the expected image and the other
 * extracts the icon's own pixmap, both in the same premultiplied format, so that QImage equality
 * compares like with like.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "app/toolbar_icons.h"

namespace vex {
namespace {

// The SVG picture drawn now, as the build drew it.
QImage drawn(const char* picture, int size) {
    QSvgRenderer renderer(
        QStringLiteral(VEXMIRA_SOURCE_DIR "/resources/icons/%1.svg").arg(QLatin1String(picture)));
    EXPECT_TRUE(renderer.isValid()) << picture;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this, the areas the picture leaves empty
    // would compare as garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage shown(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ToolbarIcons, EachButtonShowsItsPictureAtTwentyPixels) {
    const char* pictures[] = {"print", "paper", "orientation", "save", "help", "exit", "proof"};
    for (int index = 0; index < 7; ++index) {
        const QIcon icon = toolbarIcon(index);
        ASSERT_FALSE(icon.isNull()) << index;
        EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(20, 20)}) << index;
        EXPECT_EQ(shown(icon, 20), drawn(pictures[index], 20)) << pictures[index];
    }
    // The indices just outside 0 to 6 must give a null icon, not a neighbour's picture.
    EXPECT_TRUE(toolbarIcon(-1).isNull());
    EXPECT_TRUE(toolbarIcon(7).isNull());
}

TEST(ToolbarIcons, TheProgramIconHasItsFourSizes) {
    const QIcon icon = programIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (int size : {16, 32, 48, 64}) EXPECT_EQ(shown(icon, size), drawn("vexmira", size)) << size;
}

}  // namespace
}  // namespace vex
