/*
 * Runs a caller's drawing routine inside the paint event and puts off the report of an exception
 * until that event is over. The flag reporting_ joins the two steps: it is set when the report is
 * queued, and until it is cleared paintEvent only fills the box with white. A left-button release
 * inside the box emits clicked and may then repaint.
 */
#include "widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/error_report.h"
#include "platform/painter_canvas.h"

namespace vex {

PaintBox::PaintBox(const QString& name, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName(name);
    // Qt does not clear the background first, so the paint event must cover the whole box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintNow() { repaint(); }

void PaintBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (reporting_ || !onPaint) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PainterCanvas canvas(painter);
    std::exception_ptr failure;
    try {
        if (drawThrough)
            drawThrough(canvas, onPaint);
        else
            onPaint(canvas);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The report is a modal box; it runs after the paint event, not
        // inside it.
        reporting_ = true;
        // With `this` as the context object, the queued call is dropped if the box is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                reportError(dialogs_, failure, window());
                reporting_ = false;
            },
            Qt::QueuedConnection);
    }
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Directly connected slots run before the repaint, so the drawing can show what they
        // changed.
        Q_EMIT clicked();
        if (repaintOnClick) paintNow();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vex
