/*
 * Takes the first visible stay-on-top window among the application's top-level widgets, passing
 * over the requested parent itself.
 */
#include "platform/modal_parent.h"

#include <QApplication>
#include <QWidget>

namespace vex {

QWidget* modalParent(QWidget* requested) {
    // Widgets exist only under a QApplication; without one there is nothing to search.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return requested;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window == requested || !window->isVisible()) continue;
        if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
        return window;
    }
    return requested;
}

}  // namespace vex
