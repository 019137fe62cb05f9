#pragma once

#include <QByteArray>
#include <QString>

class QScreen;

namespace vex {

// Where the desktop publishes the screen's ICC colour profile: the whole
// profile, or the file that holds it; neither when it publishes none.
struct PublishedScreenProfile {
    QByteArray bytes;
    QString file;
};

// The profile the desktop publishes for the screen. On X11 the root window's _ICC_PROFILE property
// (_ICC_PROFILE_1, … for further screens); on any session colord's default
// profile for the output (the device whose metadata XRANDR_name is the
// screen's name). Asks colord with a short time limit: a silent bus leaves
// the profile empty rather than the window waiting.
PublishedScreenProfile publishedScreenProfile(const QScreen& screen);

}  // namespace vex
