#include <gtest/gtest.h>

#include <cmath>

#include <ostream>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "app/pages/color_samples.h"
#include "entry/web_color_drawing.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "sheets/web_color_sheet.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

// A sheet on a scaled screen is the same sheet, only sharper: the widgets
// paint in logical pixels onto a backing store of device pixels, so every
// figure a sheet computes from the screen's resolution must come out the
// same at 100 % and 200 %.

using Draw = std::function<void(AppContext&, Canvas&, QSize)>;

struct Scaled {
    explicit Scaled(double ratio) {
        fake.screen.ratio = ratio;
        fake.printer.SetPrinterIndex(-1);
    }
    test::FakePlatform fake;
    AppContext context{fake.platform()};
};

const QSize kBox(950, 623);

void drawColorSamples(AppContext& context, Canvas& canvas, QSize box) {
    drawColorSampleScreen(context, canvas, box);
}

void drawWebColors(AppContext& context, Canvas& canvas, QSize box) {
    const WebColorSelection selection = webColorSelection(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    drawWebColorScreen(context, canvas, box, selection, [] { return WebGridSettings{1, 4, 3}; });
}

std::vector<test::RecordingCanvas::Call> recorded(double ratio, const Draw& draw) {
    Scaled scaled(ratio);
    test::RecordingCanvas canvas;
    draw(scaled.context, canvas, kBox);
    return canvas.calls;
}

struct SheetCase {
    const char* name;
    Draw draw;
};

// Rows are named by their name in the test list too.
void PrintTo(const SheetCase& row, std::ostream* out) { *out << row.name; }

class ScaledSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ScaledSheet, TheLayoutInLogicalPixelsIsTheSameAtEveryScale) {
    const auto atOne = recorded(1.0, GetParam().draw);
    ASSERT_FALSE(atOne.empty());
    for (const double ratio : {1.5, 2.0}) {
        const auto scaled = recorded(ratio, GetParam().draw);
        ASSERT_EQ(scaled.size(), atOne.size()) << ratio;
        for (size_t i = 0; i < atOne.size(); ++i) {
            const auto& a = atOne[i];
            const auto& b = scaled[i];
            EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2)
                << "call " << i << " at " << ratio;
            // The header names the screen's effective resolution, as the
            // information page does: the one text that follows the scale.
            const QString scaledDpi = QStringLiteral("［Screen:%1 dpi］").arg(std::lround(96 * ratio));
            EXPECT_EQ(QString(a.text).replace(QStringLiteral("［Screen:96 dpi］"), scaledDpi), b.text)
                << "call " << i << " at " << ratio;
            EXPECT_EQ(a.font.height, b.font.height) << "call " << i << " at " << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ScaledSheet,
                         ::testing::Values(SheetCase{"ColourSamples", drawColorSamples},
                                           SheetCase{"WebColours", drawWebColors}),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour sample sheet drawn as a window paints it at 100 % and at
// 200 %: every fill of the 200 % picture is the 100 % one with each pixel
// doubled, hatches included (16 device pixels apart, 8 logical).
TEST(ScaledColourSamples, TheFillsAreThoseOfOneHundredPercentWithDoubledPixels) {
    const auto paint = [](double ratio) {
        QImage image(kBox * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        Scaled scaled(ratio);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        drawColorSampleScreen(scaled.context, canvas, kBox);
        painter.end();
        return image;
    };
    const QImage one = paint(1.0);
    const QImage two = paint(2.0);
    ASSERT_EQ(two.size(), kBox * 2);

    Scaled layout(1.0);
    test::RecordingCanvas recording;
    drawColorSampleScreen(layout.context, recording, kBox);
    int compared = 0;
    int hatched = 0;
    for (const auto& call : recording.rectangles()) {
        // The inside of each swatch, away from its outline.
        const QRect inside = QRect(QPoint(call.x1, call.y1), QPoint(call.x2 - 1, call.y2 - 1)).adjusted(2, 2, -2, -2);
        if (inside.width() < 8 || inside.height() < 8) continue;
        // Text is drawn from outlines at each resolution: only the fills
        // of the swatches are compared, not the background under texts.
        const bool holdsText = std::any_of(recording.calls.begin(), recording.calls.end(), [&](const auto& text) {
            return text.kind == test::RecordingCanvas::Kind::Text &&
                   QRect(call.x1, call.y1, call.x2 - call.x1, call.y2 - call.y1).intersects(
                       QRect(text.x1 - 2, text.y1 - 2, text.font.height * static_cast<int>(text.text.size()) + 4, text.font.height + 4));
        });
        if (holdsText) continue;
        bool varies = false;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb logical = one.pixel(x, y);
                varies = varies || logical != one.pixel(inside.topLeft());
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    ASSERT_EQ(two.pixel(2 * x + d.x(), 2 * y + d.y()), logical)
                        << "swatch at " << call.x1 << "," << call.y1 << " pixel " << x << "," << y;
                }
                ++compared;
            }
        }
        hatched += varies ? 1 : 0;
    }
    EXPECT_GT(compared, 10000);
    RecordProperty("compared", compared);
    RecordProperty("hatched", hatched);
    EXPECT_GT(hatched, 0);  // the hatched swatches were among them
}

}  // namespace
}  // namespace vex
