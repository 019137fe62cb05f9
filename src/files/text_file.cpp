/*
 * Reads a whole file through readRegularFile, decodes it in one go and cuts the text into lines; a
 * failed read leaves as an Error before any decoding starts.
 */
#include "files/text_file.h"

#include <QDir>
#include <QStringDecoder>

#include "platform/error.h"
#include "files/file_access.h"
#include "platform/shown_text.h"

namespace vex {

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            // The LF of a CR LF pair is skipped, or it would end a second, empty line: "a\r\n\nb"
            // gives "a", "" and "b".
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    // Holds text only when the last line has no break: "a\n" gives just "a", and empty text an
    // empty list.
    if (!line.isEmpty()) lines << line;
    return lines;
}

QStringList readTextFileLines(const QString& fileName) {
    const FileReadResult file = readRegularFile(fileName, kMaxTextFileBytes);
    if (!file.bytes) {
        throw Error(QStringLiteral("%1 を読めません: %2")
                        .arg(shownFileName(fileName),
                             file.tooLarge ? QStringLiteral("大きすぎます（%1 バイトまで）")
                                                 .arg(kMaxTextFileBytes)
                                           : file.reason));
    }
    const QByteArray& bytes = *file.bytes;
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    // The decoder drops the byte-order mark.
    QStringDecoder decoder(encoding);
    // Malformed bytes do not throw here; the decoder puts replacement characters in their place.
    return splitTextLines(decoder.decode(bytes));
}

}  // namespace vex
