/*
 * Pins down the text format of a stored colour list in both directions, on bytes in memory with no
 * disk involved. encodeColorList writes one fixed form and is compared byte by byte, while
 * decodeColorList is run over several encodings and line breaks because it accepts more than the
 * encoder produces. A round trip then joins the two, and the last test holds the limit on the
 * number of items.
 */
#include <gtest/gtest.h>

#include "entry/color_list_file.h"
#include "platform/error.h"

namespace vex {
namespace {

// Takes ints so that values such as 0xFF, which a signed char cannot hold, can stand in the braces
// without a narrowing error; the cast then keeps the bit pattern.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

TEST(ColorListFile, WritesUtf16LittleEndianWithMarkAndCrLfAfterEveryItem) {
    EXPECT_EQ(encodeColorList({QStringLiteral("0000FF")}),
              bytes({0xFF, 0xFE, 0x30, 0, 0x30, 0, 0x30, 0, 0x30, 0, 0x46, 0, 0x46, 0, 0x0D, 0,
                     0x0A, 0}));
    EXPECT_EQ(
        encodeColorList({QStringLiteral("0000FF"), QStringLiteral("00FF00")}),
        bytes({0xFF, 0xFE, 0x30, 0, 0x30, 0, 0x30, 0, 0x30, 0, 0x46, 0, 0x46, 0, 0x0D, 0, 0x0A, 0,
               0x30, 0,    0x30, 0, 0x46, 0, 0x46, 0, 0x30, 0, 0x30, 0, 0x0D, 0, 0x0A, 0}));
    EXPECT_EQ(encodeColorList({}), bytes({0xFF, 0xFE}));
    // One empty item still writes its CR LF, while an empty list writes only the mark. That is how
    // the reader can tell the two apart.
    EXPECT_EQ(encodeColorList({QString()}), bytes({0xFF, 0xFE, 0x0D, 0, 0x0A, 0}));
}

struct DecodeCase {
    const char* what;
    QByteArray file;
    QStringList items;
};

TEST(ColorListFile, ReadsByMarkAndSplitsAtEveryKindOfBreak) {
    // A break ends an item rather than standing between two: "\r\nA\r\n\r\n" gives "", "A" and "",
    // with no further empty item after the last break. The NUL cases pass their length (8 and 7
    // bytes) because QByteArray would otherwise stop at the NUL itself.
    const DecodeCase cases[] = {
        {"no mark, lone LF", QByteArray("FF0000\n00FF00"), {"FF0000", "00FF00"}},
        {"CR LF, lone CR", QByteArray("A\r\nB\rC"), {"A", "B", "C"}},
        {"LF CR is two breaks", QByteArray("A\n\rB"), {"A", "", "B"}},
        {"break at the very end", QByteArray("A\r\n"), {"A"}},
        {"empty lines inside and at the end", QByteArray("\r\nA\r\n\r\n"), {"", "A", ""}},
        {"a lone break", QByteArray("\n"), {""}},
        {"empty file", QByteArray(), {}},
        {"no trimming", QByteArray(" ff \t"), {" ff \t"}},
        {"NUL ends the text", QByteArray("AB\0CD\nEF", 8), {"AB"}},
        {"NUL right after a break", QByteArray("AB\r\n\0CD", 7), {"AB"}},
        {"UTF-8 mark",
         QByteArray("\xEF\xBB\xBF"
                    "\xE8\x89\xB2\nFF"),
         {QStringLiteral("色"), "FF"}},
        {"UTF-16 LE",
         bytes({0xFF, 0xFE, 'F', 0, 'F', 0, '\n', 0, 0x72, 0x82}),
         {"FF", QStringLiteral("色")}},
        {"UTF-16 BE",
         bytes({0xFE, 0xFF, 0, 'F', 0, 'F', 0, '\r', 0x82, 0x72}),
         {"FF", QStringLiteral("色")}},
        {"UTF-16 odd byte count", bytes({0xFF, 0xFE, 'A', 0, 'B'}), {"A"}},
        {"UTF-16 NUL", bytes({0xFF, 0xFE, 'A', 0, 0, 0, 'B', 0}), {"A"}},
        {"only a mark", bytes({0xFF, 0xFE}), {}},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeColorList(c.file), c.items) << c.what;
    }
}

TEST(ColorListFile, SaveAndLoadGiveTheSameListBack) {
    // Half a surrogate pair is not valid Unicode, and a validating converter would replace it. The
    // round trip holds only if the 16-bit units are written and read unchanged.
    const QString loneSurrogate(QChar(0xD800));
    const QStringList lists[] = {
        {},
        {QString()},
        {QStringLiteral("0000FF"), QString(), QStringLiteral("xyz"), QString()},
        {QStringLiteral("色"), loneSurrogate + QStringLiteral("A"),
         QString(1000, QLatin1Char('F'))},
    };
    for (const QStringList& list : lists) {
        EXPECT_EQ(decodeColorList(encodeColorList(list)), list)
            << list.join(QLatin1Char('|')).toStdString();
    }
}

TEST(ColorListFile, AMillionLinesReadAndTooManyAreRefused) {
    QByteArray million;
    for (int i = 0; i < 1'000'000; ++i) million.append("FF0000\n");
    const QStringList items = decodeColorList(million);
    ASSERT_EQ(items.size(), 1'000'000);
    EXPECT_EQ(items.back(), QStringLiteral("FF0000"));

    // Each lone LF makes one empty item, so the byte count equals the item count. Exactly the
    // limit is accepted; one more throws.
    const QByteArray tooMany(kMaxColorListItems + 1, '\n');
    EXPECT_THROW(decodeColorList(tooMany), Error);
    EXPECT_EQ(decodeColorList(QByteArray(kMaxColorListItems, '\n')).size(), kMaxColorListItems);
}

}  // namespace
}  // namespace vex
