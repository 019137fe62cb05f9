/*
 * Splits a hint at its first bar into tool tip and status text for actions and widgets.
 */
#include "app/hints.h"

#include <QAction>
#include <QWidget>

namespace vex {

namespace {
QString toolTipPart(const QString& hint) {
    // "A|B|C" gives "A" here and "B|C" in statusPartOfHint.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}
}  // namespace

QString statusPartOfHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setActionHint(QAction* action, const QString& hint, bool withToolTip) {
    action->setStatusTip(statusPartOfHint(hint));
    // With an empty tool tip, QAction falls back on its text.
    action->setToolTip(withToolTip ? toolTipPart(hint) : QString());
}

void setWidgetHint(QWidget* widget, const QString& hint, bool withToolTip) {
    widget->setStatusTip(statusPartOfHint(hint));
    // A tool tip set earlier stays when withToolTip is false.
    if (withToolTip) widget->setToolTip(toolTipPart(hint));
}

void setHelpContext(QObject* object, int context) { object->setProperty("helpContext", context); }

}  // namespace vex
