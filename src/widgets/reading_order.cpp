#include "widgets/reading_order.h"

#include <QList>
#include <QWidget>
#include <algorithm>

namespace vex {

namespace {

bool takesTabFocus(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The direct children of `parent` in reading order.
QList<QWidget*> childrenInReadingOrder(const QWidget* parent) {
    QList<QWidget*> left = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    left.removeIf([](const QWidget* w) { return w->isWindow(); });
    std::stable_sort(left.begin(), left.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() < b->y();
    });
    QList<QWidget*> ordered;
    while (!left.isEmpty()) {
        // The row grows down with each control that starts within it.
        int rowBottom = left.constFirst()->geometry().bottom();
        QList<QWidget*> row;
        left.removeIf([&](QWidget* w) {
            if (w->y() > rowBottom) return false;
            rowBottom = std::max(rowBottom, w->geometry().bottom());
            row << w;
            return true;
        });
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            return a->x() < b->x();
        });
        ordered << row;
    }
    return ordered;
}

// The controls of `parent`, a control's own parts (a spin box's edit) left
// to the control.
void collectControls(const QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : childrenInReadingOrder(parent)) {
        if (takesTabFocus(child))
            controls << child;
        else
            collectControls(child, controls);
    }
}

}  // namespace

void setReadingTabOrder(QWidget* panel) {
    QList<QWidget*> controls;
    collectControls(panel, controls);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

}  // namespace vex
