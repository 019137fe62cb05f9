#pragma once

#include <QByteArray>
#include <QString>

namespace vex {

// Qt's platforms that reach the user's screen in this session, as a list
// for QT_QPA_PLATFORM ("wayland;xcb;" and the like, each followed by ';'),
// empty when the session names no screen at all. The command line tries
// them before the offscreen platform where it reports the screen.
QByteArray screenPlatforms();

// The one line on standard error when the window cannot be opened because
// no screen can be reached, naming what the session set (the display's
// name, or that none is set).
QString noScreenLine();

}  // namespace vex
