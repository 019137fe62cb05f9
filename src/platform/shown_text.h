#pragma once

#include <QString>

namespace vex {

// Text that comes from outside the program (what a printer says of itself,
// queue and paper names, file names and file contents) made safe to show
// on a terminal, in a message box or on a label: every control character
// is written out instead of acting. ESC is "\e", BEL "\x07", a line feed
// "\n", a carriage return "\r", a tab "\t", every other C0 or C1 control
// and DEL "\xNN"; the characters that turn the direction of the text
// (U+202A–U+202E, U+2066–U+2069, U+200E, U+200F, U+061C) and the line and
// paragraph separators U+2028 and U+2029 are "\uNNNN". A backslash stays
// as it is (a Windows folder reads as one) unless it stands before a
// letter or a backslash that would make it read as one of these escapes:
// then it is doubled, so that the text shown tells the two apart.
QString shownText(const QString& text);

// Outside text put into a message the program composes: its line feeds
// become the symbol ␊ (U+240A), so that a line of the message is always the
// program's own; every other control is left for shownMessage, which writes
// the message out, to write out once.
QString inMessage(const QString& text);

// A file's name for a message: in the system's own spelling
// (QDir::toNativeSeparators), through inMessage.
QString shownFileName(const QString& file);

// The same for a message the program composed, whose own line breaks are
// kept: only a line feed is left as it is.
QString shownMessage(const QString& text);

}  // namespace vex
