#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// The lines of a text file, its encoding taken from its byte-order mark
// (UTF-8 without one). Lines end at CR LF, LF or CR; a line break at the
// very end starts no further line. Throws Error when the file cannot be
// read.
QStringList readTextFileLines(const QString& fileName);

// The same split of a text already decoded.
QStringList splitTextLines(const QString& text);

}  // namespace vex
