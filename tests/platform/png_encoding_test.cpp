/*
 * Encodes generated images with encodePng, reads the bytes back with Qt's own PNG reader and
 * compares pixels, size and resolution. Each Case picks a kind of content and a size; sample draws
 * it and caseName names the row. A separate test covers an image in a format with alpha, and a
 * null image.
 */
#include "platform/png_encoding.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace vex {
namespace {

// Images a sheet can give: flat fills (the filters' None/Sub/Up choices),
// hatches, noise that no filter helps, and sizes down to one pixel.
QImage sample(int kind, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    switch (kind) {
        case 0:
            break;
        case 1:
            // At 950x623 this fills the left 475 columns and then draws a black line over rows 207
            // and 208. At 2x2 the line starts at row 0 and covers the whole image.
            painter.fillRect(QRect(0, 0, size.width() / 2, size.height()),
                             QColor(0x12, 0x80, 0xFE));
            painter.fillRect(QRect(0, size.height() / 3, size.width(), 2), Qt::black);
            break;
        case 2:
            painter.fillRect(image.rect(), QBrush(QColor(0xC0, 0x20, 0x40), Qt::DiagCrossPattern));
            break;
        default: {
            painter.end();
            // The fixed seed gives the same noise on every run, so a failure can be repeated.
            QRandomGenerator random(7);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    image.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
            return image;
        }
    }
    return image;
}

struct Case {
    int kind;
    QSize size;
};

// "Noise_64x48": the row's name, and what the test's parameter reads as.
std::string caseName(const Case& c) {
    // The order must match the cases in sample(). A new kind needs an entry here as well, because
    // the kind is used directly as the index.
    static const char* const kinds[] = {"White", "Fills", "Hatches", "Noise"};
    return std::string(kinds[c.kind]) + "_" + std::to_string(c.size.width()) + "x" +
           std::to_string(c.size.height());
}

void PrintTo(const Case& c, std::ostream* out) { *out << caseName(c); }

class PngEncoding : public ::testing::TestWithParam<Case> {};

TEST_P(PngEncoding, DecodesToTheSamePixelsAndResolution) {
    QImage image = sample(GetParam().kind, GetParam().size);
    // The two directions differ (the second is 300 dpi), so swapped values would be noticed.
    image.setDotsPerMeterX(23622);  // 600 dpi
    image.setDotsPerMeterY(11811);
    const QByteArray png = encodePng(image);
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    ASSERT_EQ(decoded.size(), image.size());
    EXPECT_FALSE(decoded.hasAlphaChannel());
    EXPECT_EQ(decoded.dotsPerMeterX(), 23622);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
    // The reader may choose another pixel format than the source had; both sides are brought to
    // RGB32 so that only colours are compared.
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    const QImage actual = decoded.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;
        }
    }
}

// The one-pixel sizes reach the edges of PNG filtering, where a pixel has no left neighbour or no
// row above it.
INSTANTIATE_TEST_SUITE_P(Images, PngEncoding,
                         ::testing::Values(Case{0, {1, 1}}, Case{3, {1, 5}}, Case{3, {5, 1}},
                                           Case{1, {950, 623}}, Case{2, {301, 97}},
                                           Case{3, {64, 48}}, Case{1, {2, 2}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return caseName(info.param);
                         });

TEST(PngEncodingOther, AnImageWithAlphaIsWrittenOpaqueAndANullOneNotAtAll) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 255));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(encodePng(image), "PNG"));
    // This is the bottom right pixel. qRgb sets alpha to 255, so the comparison covers opacity as
    // well as colour.
    EXPECT_EQ(decoded.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}

}  // namespace
}  // namespace vex
