/*
 * Gives a widget a click handler by watching its events; the filter is parented to the widget, so
 * onClick can drop the pointer.
 */
#include "widgets/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace vex {

ClickFilter::ClickFilter(QWidget* widget, std::function<void()> handler)
    : QObject(widget), widget_(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is relative to the widget, so a press dragged outside before the release
        // fails the rectangle test and runs nothing.
        const QPoint at = mouse->position().toPoint();
        // A release over one of the widget's children belongs to that child.
        if (mouse->button() == Qt::LeftButton && widget_->rect().contains(at) &&
            !widget_->childAt(at))
            handler_();
    }
    return QObject::eventFilter(watched, event);
}

void onClick(QWidget* widget, std::function<void()> handler) {
    new ClickFilter(widget, std::move(handler));
}

}  // namespace vex
