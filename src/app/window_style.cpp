/*
 * Replaces two toolbar overflow icons with chevrons painted at run time and leaves other standard
 * icons to the proxied style. The request passes through the style override, which works out the
 * text colour and the reading direction and hands them to a helper that paints the arrows at three
 * pixmap sizes. No state is kept, so every request paints a fresh icon.
 */
#include "app/window_style.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace vex {

namespace {

// Two chevrons pointing right (horizontal bar) or down (vertical bar),
// mirrored in a right-to-left layout, in the text colour.
QIcon overflowArrows(bool horizontal, bool rightToLeft, const QColor& color) {
    QIcon icon;
    for (int size : {8, 16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal unit = size / 8.0;
        // Coordinates are in eighths of the pixmap. At size 16 the unit is 2, so the chevrons
        // start at x 4 and 9, and the first runs (4,4), (7,8), (4,12).
        for (qreal offset : {2 * unit, 4.5 * unit}) {
            QPointF points[3] = {
                {offset, 2 * unit}, {offset + 1.5 * unit, 4 * unit}, {offset, 6 * unit}};
            for (QPointF& point : points) {
                // Swapping x and y turns a right-pointing chevron into a down-pointing one.
                // Mirroring applies to the horizontal bar alone.
                if (!horizontal) point = QPointF(point.y(), point.x());
                if (horizontal && rightToLeft) point.setX(size - point.x());
            }
            painter.drawPolyline(points, 3);
        }
        // Painting ends before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The option describes the control being drawn, so it outranks the widget. With neither,
        // the standard palette and left-to-right order apply.
        const QPalette palette = option   ? option->palette
                                 : widget ? widget->palette()
                                          : standardPalette();
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                        : widget && widget->layoutDirection() == Qt::RightToLeft;
        return overflowArrows(icon == SP_ToolBarHorizontalExtensionButton, rightToLeft,
                              palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace vex
