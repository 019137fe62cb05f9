#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace vex::test {

// Where a widget lies on weston's output, in logical pixels: its window's
// view as weston places it, the window's decorations (Qt draws them in the
// window's own surface on weston) and the widget's place in the window.
// Null when weston shows no window of that title.
QRect shownRect(const QWidget* widget);

// How much of what a widget draws a screenshot shows: its pixels compared
// with the screenshot's at the widget's place (both in device pixels), a
// pixel matching when no channel differs by more than a little; only the
// part on the output is compared. `colours` counts the distinct colours of
// the compared part of the screenshot (every fourth pixel of every fourth
// row, up to 64): a blank area has one.
struct ShownPixels {
    int compared = 0;
    int matching = 0;
    int colours = 0;
    double share() const { return compared ? double(matching) / compared : 0.0; }
};
// The widget (drawn once), then each of `parts` (widgets inside it) on its
// own, compared with the screenshot where weston shows the widget.
QList<ShownPixels> compareWithScreenshot(const QImage& screenshot, QWidget* widget,
                                         const QList<QWidget*>& parts = {});

}  // namespace vex::test
