#pragma once

#include <QWidget>
#include <functional>

namespace vex {

class Canvas;
class Dialogs;

// A plain drawing surface: its paint event (and, where wanted, its click)
// runs a drawing routine on a canvas over the box. An error in the drawing
// reaches the standard error report once; repaints while that report is
// showing leave the box white instead of reporting again.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(const QString& name, Dialogs& dialogs, QWidget* parent = nullptr);

    std::function<void(Canvas&)> onPaint;
    bool repaintOnClick = true;
    // When set, the paint runs as `drawThrough(screen, onPaint)`, so that
    // the drawing may go through a canvas of its own over the screen's.
    std::function<void(Canvas&, const std::function<void(Canvas&)>&)> drawThrough;

    // Draws the box now, as its paint event would.
    void paintNow();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Dialogs& dialogs_;
    bool reporting_ = false;
};

}  // namespace vex
