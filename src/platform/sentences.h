#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Messages are put together from sentences and reasons of several sources;
// these end and join them so that every sentence ends once, in its own
// language, with no stray space.

// Whether `text` is written in Japanese (holds kana or kanji).
bool isJapanese(const QString& text);

// `sentence` ended once: unchanged when it already ends in a full stop, a
// question or an exclamation mark (Japanese or not), else "。" appended to
// a Japanese sentence and "." to any other; empty stays empty.
QString endSentence(const QString& sentence);

// The sentences, each ended once, one after the other: on lines of their
// own, or (`separator` empty) on one line, as Japanese runs them on.
QString joinSentences(const QStringList& sentences, const QString& separator = QStringLiteral("\n"));

// A name followed by the Japanese words about it: a space between them only
// where the name ends in a Latin letter, digit or sign, as Japanese text
// sets foreign words apart ("VexIPP が…", "印刷システムが…").
QString nameThen(const QString& name, const QString& words);

}  // namespace vex
