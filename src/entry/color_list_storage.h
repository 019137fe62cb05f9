#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Writes the colour list file. The bytes go to a temporary file beside the
// target, which replaces the target only once they are all written, so a
// failure (no room, a folder or file that cannot be written) leaves an
// earlier file as it was. A new file gets the mode the user's umask gives.
// Throws Error naming the file and the system's reason.
void saveColorListFile(const QString& fileName, const QStringList& items);

// Reads a colour list file (decodeColorList). Throws Error naming the file
// and the reason when it cannot be opened or read, is not a regular file
// (a folder, pipe, socket or device is refused without waiting on it), or
// is too large.
QStringList loadColorListFile(const QString& fileName);

}  // namespace vex
