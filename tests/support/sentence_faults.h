#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace vex::test {

// What is wrong with the wording of a message the program puts together
// from pieces: a sentence ended twice, a space before a Japanese particle
// after Japanese text, or an English sentence of the print system's library
// left inside a Japanese one. Empty when nothing is.
inline QStringList sentenceFaults(const QString& text) {
    static const struct {
        const char* fault;
        QRegularExpression pattern;
    } checks[] = {
        {"a sentence ended twice", QRegularExpression(QStringLiteral("[。．.！？][。.]"))},
        {"a space before a particle",
         QRegularExpression(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}ー] [がのをにはでと]"))},
        {"the library's English reason without its Japanese meaning",
         QRegularExpression(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]: [A-Z][a-z]+ [a-z]"))},
    };
    QStringList faults;
    for (const auto& check : checks) {
        const QRegularExpressionMatch match = check.pattern.match(text);
        if (match.hasMatch()) faults << QStringLiteral("%1: \"%2\"").arg(QLatin1String(check.fault), match.captured());
    }
    return faults;
}

}  // namespace vex::test
