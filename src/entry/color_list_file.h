#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace vex {

// The colour list file: UTF-16 little-endian with the byte-order mark
// FF FE, each item followed by CR LF, nothing else.

// Larger files are refused before they are read, and texts that split
// into more items are refused while they are split, so that no file can
// exhaust the memory. A million items of any usual length fit well.
constexpr qsizetype kMaxColorListFileBytes = 64 * 1024 * 1024;
constexpr qsizetype kMaxColorListItems = 4 * 1024 * 1024;

// The bytes of the file for the items, top item first.
QByteArray encodeColorList(const QStringList& items);

// The items of a file's bytes. The encoding is chosen by the byte-order
// mark (EF BB BF UTF-8, FF FE UTF-16 LE, FE FF UTF-16 BE; the mark is
// skipped), else the system's 8-bit code page. The text ends at the first
// NUL; it splits into items at CR LF, lone CR and lone LF, a break at the
// very end making no further item. Items are kept exactly as they are.
// Throws Error when the text holds more than kMaxColorListItems items.
QStringList decodeColorList(QByteArrayView bytes);

}  // namespace vex
