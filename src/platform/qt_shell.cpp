/*
 * An invalid address, an empty one included, never reaches the desktop.
 */
#include "platform/qt_shell.h"

#include <QDesktopServices>

namespace vex {

bool QtShell::open(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

}  // namespace vex
