/*
 * Writes out control and direction-turning characters as visible escapes in one pass over the
 * text. The two public forms differ only in whether a line feed is kept. Since the message form
 * keeps them, outside text has to go through inMessage before it is composed into a message;
 * afterwards its line feeds could not be told from the program's own.
 */
#include "platform/shown_text.h"

#include <QDir>

namespace vex {

namespace {

bool turnsDirection(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether a backslash before `next` would read as the start of an escape:
// before a letter of one, a backslash or a character written out.
bool readsAsEscape(char16_t next, bool keepLineFeeds) {
    // A line feed that is kept is not written as an escape, so a backslash before it cannot be
    // misread.
    if (next == u'\n') return !keepLineFeeds;
    return next == u'\\' || next == u'e' || next == u'x' || next == u'n' || next == u'r' || next == u't' ||
           next == u'u' || isControl(next) || turnsDirection(next);
}

QString hex(unsigned value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString shown(const QString& text, bool keepLineFeeds) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' && keepLineFeeds) {
            result += QLatin1Char('\n');
        } else if (c == u'\\') {
            // "C:\Data" stays as it is, but "C:\new" becomes "C:\\new", as "\n" would read as a
            // line feed. A backslash at the very end has nothing after it and stays single.
            const bool doubled = i + 1 < text.size() && readsAsEscape(text.at(i + 1).unicode(), keepLineFeeds);
            result += doubled ? QStringLiteral("\\\\") : QStringLiteral("\\");
        } else if (c == 0x1B) {
            result += QStringLiteral("\\e");
        } else if (c == u'\n') {
            result += QStringLiteral("\\n");
        } else if (c == u'\r') {
            result += QStringLiteral("\\r");
        } else if (c == u'\t') {
            // The characters with short escapes are handled before this point because isControl
            // holds for them too and would give them the "\x" form.
            result += QStringLiteral("\\t");
        } else if (isControl(c)) {
            result += QStringLiteral("\\x") + hex(c, 2);
        } else if (turnsDirection(c)) {
            result += QStringLiteral("\\u") + hex(c, 4);
        } else {
            result += QChar(c);
        }
    }
    return result;
}

}  // namespace

QString shownText(const QString& text) { return shown(text, false); }

QString shownMessage(const QString& text) { return shown(text, true); }

QString inMessage(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QChar(0x240A));
    return line;
}

QString shownFileName(const QString& file) { return inMessage(QDir::toNativeSeparators(file)); }

}  // namespace vex
