/*
 * Draws a supply's level as a framed horizontal bar. setSupply stores the colours and the level
 * and schedules a repaint, and paintEvent derives the whole picture from those two.
 */
#include "widgets/supply_bar.h"

#include <QPainter>
#include <algorithm>

namespace vex {

SupplyBar::SupplyBar(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
}

void SupplyBar::setSupply(const QList<QColor>& colors, int level) {
    colors_ = colors;
    level_ = level;
    update();
}

void SupplyBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches a pixel past the rectangle's width and height, so the
    // frame is made that much smaller.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, palette().color(QPalette::Base));
    if (level_ > 0) {
        // At 120 by 14 the inside is 118 wide, so level 50 fills 59 pixels; a level above 100
        // fills no more than 100 does.
        const int width = inside.width() * std::min(level_, 100) / 100;
        const QList<QColor> bands = colors_.isEmpty() ? QList<QColor>{noColor()} : colors_;
        const int count = static_cast<int>(bands.size());
        for (int i = 0; i < count; ++i) {
            // Bands share the height; the last takes what division leaves.
            const int top = inside.top() + inside.height() * i / count;
            // Each bottom is the next band's top, so no gap opens: five bands in 12 pixels end at
            // 2, 4, 7, 9 and 12.
            const int bottom = inside.top() + inside.height() * (i + 1) / count;
            painter.fillRect(QRect(inside.left(), top, width, bottom - top), bands.at(i));
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
}

}  // namespace vex
