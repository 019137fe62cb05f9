/*
 * Finds the text an ICC profile gives as its own description, working on the raw bytes without a
 * colour library. The tag table leads to the 'desc' element, whose first four bytes decide which
 * of two layouts is read. Offsets, counts and lengths come from the profile itself, so each is
 * checked against the bytes present before use, and a failed check leads to an empty string
 * instead of an error. The screen text builds on that result and turns the empty cases into
 * readable notes.
 */
#include "platform/icc_description.h"

#include <QStringDecoder>
#include <cstdint>
#include <optional>

namespace vex {

namespace {

// The tag count follows the header as 4 bytes, then the entries: entry 2 starts at 128 + 4 + 2 *
// 12 = 156.
constexpr qsizetype kHeaderSize = 128;
constexpr qsizetype kTagEntrySize = 12;

std::optional<std::uint32_t> bigEndian32(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 4 > bytes.size()) return std::nullopt;
    std::uint32_t value = 0;
    // The cast to unsigned keeps a byte of 0x80 or more from being sign-extended over the bytes
    // already gathered. 00 00 01 2C gives 300.
    for (qsizetype i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The 'desc' tag's element: its bytes, bounded by the profile.
QByteArray descriptionTag(const QByteArray& profile) {
    if (profile.size() < kHeaderSize + 4 || profile.mid(36, 4) != "acsp") return {};
    const std::optional<std::uint32_t> count = bigEndian32(profile, kHeaderSize);
    if (!count) return {};
    for (std::uint32_t i = 0; i < *count; ++i) {
        const qsizetype entry = kHeaderSize + 4 + static_cast<qsizetype>(i) * kTagEntrySize;
        // Also bounds the loop: a huge count stops at the first entry that does not fit. The two
        // reads below can then be dereferenced unchecked.
        if (entry + kTagEntrySize > profile.size()) return {};
        if (profile.mid(entry, 4) != "desc") continue;
        const std::uint32_t offset = *bigEndian32(profile, entry + 4);
        const std::uint32_t size = *bigEndian32(profile, entry + 8);
        // Comparing with what is left after the offset avoids a sum that could overflow: in 1000
        // bytes, offset 900 with size 101 fails because 101 > 100.
        if (offset > static_cast<std::uint64_t>(profile.size()) ||
            size > static_cast<std::uint64_t>(profile.size()) - offset)
            return {};
        return profile.mid(offset, size);
    }
    return {};
}

// textDescriptionType: 'desc', 4 reserved bytes, the ASCII length with its
// terminating zero, the ASCII text.
QString textDescription(const QByteArray& tag) {
    const std::optional<std::uint32_t> length = bigEndian32(tag, 8);
    // A length read at 8 proves at least 12 bytes, so the subtraction cannot go negative.
    if (!length || *length > static_cast<std::uint64_t>(tag.size() - 12)) return {};
    QByteArray text = tag.mid(12, *length);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0) text.truncate(end);
    return QString::fromLatin1(text).trimmed();
}

// multiLocalizedUnicodeType: 'mluc', 4 reserved bytes, the record count and
// size, then records of language, country, length and offset of UTF-16BE
// text; English first, else the first record.
QString localizedDescription(const QByteArray& tag) {
    const std::optional<std::uint32_t> count = bigEndian32(tag, 8);
    const std::optional<std::uint32_t> recordSize = bigEndian32(tag, 12);
    if (!count || !recordSize || *recordSize < 12) return {};
    std::optional<QByteArray> chosen;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Steps by the stated record size, so records longer than 12 bytes are still found.
        const qsizetype record = 16 + static_cast<qsizetype>(i) * *recordSize;
        if (record + 12 > tag.size()) break;
        const std::uint32_t length = *bigEndian32(tag, record + 4);
        const std::uint32_t offset = *bigEndian32(tag, record + 8);
        // A record with text out of bounds is passed over, since a later one may still be usable.
        if (offset > static_cast<std::uint64_t>(tag.size()) ||
            length > static_cast<std::uint64_t>(tag.size()) - offset)
            continue;
        const QByteArray text = tag.mid(offset, length);
        if (!chosen) chosen = text;
        if (tag.mid(record, 2) == "en") {
            chosen = text;
            break;
        }
    }
    if (!chosen) return {};
    QStringDecoder decoder(QStringDecoder::Utf16BE);
    QString text = decoder.decode(*chosen);
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0) text.truncate(end);
    return text.trimmed();
}

}  // namespace

QString iccProfileDescription(const QByteArray& profile) {
    const QByteArray tag = descriptionTag(profile);
    if (tag.startsWith("desc")) return textDescription(tag);
    if (tag.startsWith("mluc")) return localizedDescription(tag);
    return {};
}

QString screenProfileText(const QByteArray& profile) {
    if (profile.isEmpty()) return QStringLiteral("なし（sRGB とみなします）");
    const QString description = iccProfileDescription(profile);
    if (!description.isEmpty()) return description;
    return QStringLiteral("説明のないプロファイル（%1 バイト）").arg(profile.size());
}

}  // namespace vex
