#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <system_error>

namespace vex {

// The name with the extension of its file-name part replaced: "report.txt"
// with ".$$$" gives "report.$$$"; a name without an extension gets it
// appended. `extension` includes its dot.
QString withExtension(const QString& fileName, const QString& extension);

// Replaces the file `target` with `contents` and keeps the previous content
// of `target` under `backup` (replacing an older backup). The new content
// is written to a temporary file beside the target first; only when it is
// complete does the old target get the backup name as a second name (a hard
// link) and the new file move over the target, so that at every moment,
// a stop signal included, either the old or the new file is at the
// target's name. (On a file system without hard links the old target is
// renamed to the backup name instead.) Any failure throws Error with the
// platform's message and leaves the old target (or, after such a rename,
// its backup) intact and no temporary file behind. A new target gets the mode the user's umask gives;
// a replaced one keeps its mode. An entry in the target's place that is
// not a regular file is refused.
void replaceFileKeepingBackup(const QString& target, const QString& backup,
                              const QByteArray& contents);

// For tests: makes the backup's hard links with `link` (given the existing
// name and the new one, giving the system's error) instead of the system's
// call; an empty function restores the system's.
void setHardLinkFunction(std::function<std::error_code(const QString&, const QString&)> link);

}  // namespace vex
