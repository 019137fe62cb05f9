/*
 * Ends and joins message sentences by looking at their characters. A single Japanese character
 * anywhere makes a sentence Japanese, which decides the stop it is given; when sentences run on in
 * one line, the last character so far decides whether a space follows.
 */
#include "platform/sentences.h"

namespace vex {

namespace {

// The punctuation range matters to joinSentences: "。" is U+3002, and this is how the join knows to
// leave out the space.
bool isJapaneseCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF)     // hiragana, katakana
           || (u >= 0x3400 && u <= 0x9FFF)  // kanji
           || (u >= 0xFF66 && u <= 0xFF9F)  // half-width katakana
           || (u >= 0x3000 && u <= 0x303F);  // Japanese punctuation
}

bool endsSentence(QChar c) {
    static const QString stops = QStringLiteral(".!?。！？．");
    return stops.contains(c);
}

}  // namespace

bool isJapanese(const QString& text) {
    for (const QChar c : text) {
        if (isJapaneseCharacter(c)) return true;
    }
    return false;
}

QString endSentence(const QString& sentence) {
    const QString trimmed = sentence.trimmed();
    if (trimmed.isEmpty() || endsSentence(trimmed.back())) return trimmed;
    return trimmed + (isJapanese(trimmed) ? QStringLiteral("。") : QStringLiteral("."));
}

QString joinSentences(const QStringList& sentences, const QString& separator) {
    QStringList ended;
    for (const QString& sentence : sentences) {
        // Blank entries drop out here, so they leave no doubled separator.
        const QString one = endSentence(sentence);
        if (!one.isEmpty()) ended << one;
    }
    // On one line, a Japanese full stop needs no space after it; others do.
    QString joined;
    for (const QString& one : ended) {
        if (!joined.isEmpty()) {
            const bool japaneseStop = isJapaneseCharacter(joined.back());
            // With an empty separator, "Done" and "Ready" give "Done. Ready.", while two sentences
            // ending in "。" touch.
            joined += !separator.isEmpty() ? separator : japaneseStop ? QString() : QStringLiteral(" ");
        }
        joined += one;
    }
    return joined;
}

QString nameThen(const QString& name, const QString& words) {
    const QString trimmed = name.trimmed();
    // ASCII alone sets the words apart; an empty name adds no leading space.
    const bool apart = !trimmed.isEmpty() && trimmed.back().unicode() < 0x80;
    return trimmed + (apart ? QStringLiteral(" ") : QString()) + words.trimmed();
}

}  // namespace vex
