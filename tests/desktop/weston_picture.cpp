#include "desktop/weston_picture.h"

#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "desktop/weston_session.h"

namespace vex::test {

QRect shownRect(const QWidget* widget) {
    const QWidget* window = widget->window();
    const WestonView view = westonWindow(window->windowTitle());
    if (view.rect.isNull() || !window->windowHandle()) return {};
    const QMargins decoration = window->windowHandle()->frameMargins();
    const QPoint inWindow = widget->mapTo(window, QPoint(0, 0));
    return QRect(view.rect.topLeft() + QPoint(decoration.left(), decoration.top()) + inWindow,
                 widget->size());
}

ShownPixels compareWithScreenshot(const QImage& screenshot, QWidget* widget, QRect shown,
                                  int scale) {
    ShownPixels result;
    if (screenshot.isNull() || shown.isNull()) return result;
    // The widget drawn afresh, at the output's scale.
    // The window's part under the widget, with what its parents paint
    // behind it.
    QWidget* window = widget->window();
    const QImage drawn = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QPoint origin = shown.topLeft() * scale;
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y) {
        const int sy = origin.y() + y;
        if (sy < 0 || sy >= screenshot.height()) continue;
        const auto* own = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* seen = reinterpret_cast<const QRgb*>(screenshot.constScanLine(sy));
        for (int x = 0; x < drawn.width(); ++x) {
            const int sx = origin.x() + x;
            if (sx < 0 || sx >= screenshot.width()) continue;
            ++result.compared;
            const QRgb a = own[x];
            const QRgb b = seen[sx];
            // The colours are counted on a sample, up to a few.
            if (x % 4 == 0 && y % 4 == 0 && colours.size() < 64) colours.insert(b & 0xffffff);
            if (std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
                std::abs(qBlue(a) - qBlue(b)) <= 8)
                ++result.matching;
        }
    }
    result.colours = int(colours.size());
    return result;
}

}  // namespace vex::test
