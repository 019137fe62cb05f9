/*
 * Turns a list of strings into the bytes of a colour list file and back. Writing produces one
 * encoding; reading first decodes by the byte-order mark, then cuts at the first NUL, and only
 * then splits into items, so text behind a NUL counts neither as items nor towards the limit.
 */
#include "entry/color_list_file.h"

#include <QStringDecoder>

#include "platform/error.h"

namespace vex {

namespace {

// UTF-16 code units as they stand, without any check, so that every item
// (a lone surrogate included) reads back exactly as it was written.
QString fromUtf16Units(QByteArrayView bytes, bool bigEndian) {
    const qsizetype count = bytes.size() / 2;  // a last odd byte is no character
    QString text(count, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned char first = in[2 * i];
        const unsigned char second = in[2 * i + 1];
        // The bytes 41 00 give U+0041 in little-endian order; big-endian needs 00 41 for the same
        // character.
        out[i] =
            QChar(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}

QString decodeText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8)(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE")) return fromUtf16Units(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF")) return fromUtf16Units(bytes.sliced(2), true);
    return QStringDecoder(QStringConverter::System)(bytes);
}

}  // namespace

QByteArray encodeColorList(const QStringList& items) {
    qsizetype units = 0;
    // The 2 stands for CR and LF. One item "FF0000" makes 8 units, so 2 + 2 * 8 = 18 bytes are
    // reserved.
    for (const QString& item : items) units += item.size() + 2;
    QByteArray bytes;
    bytes.reserve(2 + 2 * units);
    bytes.append("\xFF\xFE", 2);
    auto put = [&bytes](char16_t unit) {
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    };
    for (const QString& item : items) {
        for (QChar c : item) put(c.unicode());
        put(u'\r');
        put(u'\n');
    }
    return bytes;
}

QStringList decodeColorList(QByteArrayView bytes) {
    QString text = decodeText(bytes);
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0) text.truncate(nul);

    QStringList items;
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    while (p != end) {
        const QChar* start = p;
        while (p != end && *p != u'\r' && *p != u'\n') ++p;
        // Tested before the append, so exactly kMaxColorListItems items pass and the next one
        // throws.
        if (items.size() == kMaxColorListItems) {
            throw Error(
                QStringLiteral("色リストの項目が多すぎます（%1 個まで）").arg(kMaxColorListItems));
        }
        items.append(QString(start, p - start));
        // CR then LF is consumed as one break, while LF then CR counts as two. "A", CR LF, CR LF,
        // "B" gives "A", an empty item and "B".
        if (p != end && *p == u'\r') ++p;
        if (p != end && *p == u'\n') ++p;
    }
    return items;
}

}  // namespace vex
