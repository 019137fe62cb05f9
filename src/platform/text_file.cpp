/*
 * Reads a whole file into memory, decodes it and cuts the text into lines; a failed open or read
 * throws an Error with the path and reason.
 */
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "platform/error.h"

namespace vex {

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            // CR LF is one break: in "a\r\nb" the CR ends "a" and the LF is skipped, so no empty
            // line appears between.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    // "a\n" gives one line and empty text gives none.
    if (!line.isEmpty()) lines << line;
    return lines;
}

QStringList readTextFileLines(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("%1 を読めません: %2")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even on failure, so only the error state tells a partial
    // read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("%1 を読めません: %2")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    // The decoder drops the byte-order mark.
    QStringDecoder decoder(encoding);
    return splitTextLines(decoder.decode(bytes));
}

}  // namespace vex
