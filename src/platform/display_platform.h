#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vex {

// Qt's platforms that reach the user's screen in this session, as a list
// for QT_QPA_PLATFORM ("wayland;xcb;" and the like, each followed by ';'),
// empty when the session names no screen at all. The command line tries
// them before the offscreen platform where it reports the screen.
QByteArray screenPlatforms();

// The one line on standard error when the window cannot be opened because
// no screen can be reached, naming what the session set (the display's
// name, or that none is set) or the platform plug-in that is missing and
// the package that brings it.
QString noScreenLine();

// Why the command line has no screen to report, in one phrase for its
// warning: what the session set, or the platform plug-in that is missing.
QString noScreenCause();

// Whether Qt's platform plug-in of that name ("wayland", "xcb") is in one
// of the folders (each a plug-in folder holding "platforms").
bool platformPluginIn(const QStringList& pluginFolders, const QString& platform);

// The folders Qt loads its platform plug-ins from in this run.
QStringList platformPluginFolders();

}  // namespace vex
