#pragma once

#include <QString>

class QAction;
class QObject;
class QWidget;

namespace vex {

// A hint is a tool tip, "|" and a status-bar text; a hint without "|" is
// the status-bar text alone. Tool tips are given to toolbar items only.
void setActionHint(QAction* action, const QString& hint, bool withToolTip);
void setWidgetHint(QWidget* widget, const QString& hint, bool withToolTip);

// The status-bar part of a hint.
QString statusPartOfHint(const QString& hint);

// Help context numbers are kept on the objects, for a help viewer to read.
void setHelpContext(QObject* object, int context);

}  // namespace vex
