#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vex::test {

// What the X server and the window manager say about windows, read with
// xprop and xwininfo, and input sent through the server with xdotool, as
// a user's would come.
using XWindow = qulonglong;

// The numbers of a property of the root window (`window` 0) or of a window;
// empty when it is not set.
QList<qulonglong> xNumbers(XWindow window, const char* property);
// A text property (_NET_WM_NAME) of a window.
QString xText(XWindow window, const char* property);
// The work area the window manager announces (_NET_WORKAREA).
QRect xWorkArea();
// The window's client area on the screen, and with the frame the window
// manager drew around it (_NET_FRAME_EXTENTS).
QRect xClientRect(XWindow window);
QRect xFrameRect(XWindow window);
// The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
QList<qulonglong> xStacking();
XWindow xActiveWindow();
// Runs xdotool with the arguments; true when it succeeded.
bool xdotool(const QStringList& arguments);
// A click with the first button at a point of the widget, through the server.
bool xClick(const QWidget* widget, QPoint point);

inline XWindow xWindowOf(const QWidget* widget) {
    return static_cast<XWindow>(widget->winId());
}

}  // namespace vex::test
