/*
 * Measures how far weston's picture of a widget agrees with the widget drawn afresh. The widget's
 * place comes from the compositor's view of its window, in logical units, and is multiplied by the
 * session's scale to index the screenshot. One pass over the pixels then fills the counts for the
 * widget and its parts. Nothing here waits, so callers repeat the comparison until the picture has
 * caught up.
 */
#include "desktop/weston_picture.h"

#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "desktop/weston_session.h"

namespace vex::test {

// The widget's place on the output in logical units; null when weston has no view of the window or
// the window has no handle. The view includes the decoration, so its margins are added: a view at
// (100, 50), margins of 4 left and 30 top, and a widget at (10, 20) give (114, 100).
QRect shownRect(const QWidget* widget) {
    const QWidget* window = widget->window();
    const WestonView view = westonWindow(window->windowTitle());
    if (view.rect.isNull() || !window->windowHandle()) return {};
    const QMargins decoration = window->windowHandle()->frameMargins();
    const QPoint inWindow = widget->mapTo(window, QPoint(0, 0));
    return QRect(view.rect.topLeft() + QPoint(decoration.left(), decoration.top()) + inWindow,
                 widget->size());
}

QList<ShownPixels> compareWithScreenshot(const QImage& screenshot, QWidget* widget,
                                         const QList<QWidget*>& parts) {
    // The widget's result comes first, then one for each part in order. The early return keeps
    // this length, so callers may index it without checking.
    QList<ShownPixels> results(parts.size() + 1);
    const QRect shown = shownRect(widget);
    const WestonSession* session = westonSession();
    if (screenshot.isNull() || shown.isNull() || !session) return results;
    const int scale = session->scale();
    // The window's part under the widget drawn afresh at the output's
    // scale, with what its parents paint behind it.
    QWidget* window = widget->window();
    const QImage drawn = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Each result's area in the drawn picture's device pixels.
    QList<QRect> areas{drawn.rect()};
    // Each part must be a descendant of the widget for mapTo. At scale 2, a part of 300 × 200 at
    // (10, 20) becomes 600 × 400 at (20, 40).
    for (const QWidget* part : parts)
        areas << QRect(part->mapTo(widget, QPoint(0, 0)) * scale, part->size() * scale);
    QList<QSet<QRgb>> colours(results.size());
    const QPoint origin = shown.topLeft() * scale;
    for (int y = 0; y < drawn.height(); ++y) {
        const int sy = origin.y() + y;
        // Pixels beyond the screenshot are left out of `compared`, so a widget partly off the
        // output shows a low count, not a low share.
        if (sy < 0 || sy >= screenshot.height()) continue;
        const auto* own = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* seen = reinterpret_cast<const QRgb*>(screenshot.constScanLine(sy));
        for (int x = 0; x < drawn.width(); ++x) {
            const int sx = origin.x() + x;
            if (sx < 0 || sx >= screenshot.width()) continue;
            const QRgb a = own[x];
            const QRgb b = seen[sx];
            // Each channel may differ by up to 8: 100 against 108 matches, 100 against 109 does
            // not.
            const bool matching = std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
                                  std::abs(qBlue(a) - qBlue(b)) <= 8;
            const bool sampled = x % 4 == 0 && y % 4 == 0;
            // Areas overlap: a pixel inside a part counts for the part and for the widget.
            for (qsizetype i = 0; i < areas.size(); ++i) {
                if (!areas[i].contains(x, y)) continue;
                ++results[i].compared;
                if (matching) ++results[i].matching;
                // Colours are taken from the screenshot, so a blank picture is noticed whatever
                // the widget draws. One pixel in 16 is sampled and counting stops at 64.
                if (sampled && colours[i].size() < 64) colours[i].insert(b & 0xffffff);
            }
        }
    }
    for (qsizetype i = 0; i < results.size(); ++i) results[i].colours = int(colours[i].size());
    return results;
}

}  // namespace vex::test
