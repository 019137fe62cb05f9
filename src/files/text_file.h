#pragma once

#include <QString>
#include <QStringList>

namespace vex {

constexpr qint64 kMaxTextFileBytes = 64 * 1024 * 1024;

// The lines of a text file, its encoding taken from its byte-order mark
// (UTF-8 without one). Lines end at CR LF, LF or CR; a line break at the
// very end starts no further line. Throws Error naming the file and the
// reason when it cannot be read, is not a regular file or is larger than
// kMaxTextFileBytes.
QStringList readTextFileLines(const QString& fileName);

// The same split of a text already decoded.
QStringList splitTextLines(const QString& text);

}  // namespace vex
