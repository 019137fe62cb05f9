/*
 * Builds small ICC profiles byte by byte and checks which description is read from them. A tag
 * made by textDescription or localized goes through profileWithTag, which puts a header and a
 * one-entry tag table in front of it, and the result is given to iccProfileDescription or
 * screenProfileText. Damaged profiles must give an empty description, and a profile installed on
 * the system adds a check against real data.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QtEndian>

#include "platform/icc_description.h"

namespace vex {
namespace {

// ICC numbers are big-endian. The four bytes at `at` must already exist, since nothing here grows
// the array.
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data() + at));
}

// A profile of a header, one tag table entry and the tag.
QByteArray profileWithTag(const QByteArray& tag, const char* signature = "desc") {
    // The header's 128 bytes, the 4-byte tag count and one 12-byte table entry make 144, the
    // offset at which the tag will start.
    QByteArray profile(128 + 4 + 12, '\0');
    profile.replace(36, 4, "acsp");
    put32(profile, 128, 1);
    profile.replace(132, 4, signature);
    // Read before the tag is appended, so the entry's offset is 144. The total size at byte 0 can
    // only be written after the append.
    put32(profile, 136, static_cast<quint32>(profile.size()));
    put32(profile, 140, static_cast<quint32>(tag.size()));
    profile += tag;
    put32(profile, 0, static_cast<quint32>(profile.size()));
    return profile;
}

// textDescriptionType (version 2 profiles).
QByteArray textDescription(const QByteArray& ascii, quint32 declaredLength = 0) {
    QByteArray tag("desc\0\0\0\0", 8);
    tag += QByteArray(4, '\0');
    // The count includes the closing NUL: the 18 characters of "Office monitor D65" give 19. A
    // nonzero declaredLength is written instead, for a tag whose count does not match its text.
    put32(tag, 8, declaredLength ? declaredLength : static_cast<quint32>(ascii.size() + 1));
    tag += ascii + '\0';
    tag += QByteArray(70, '\0');  // the Unicode and ScriptCode parts, empty
    return tag;
}

// multiLocalizedUnicodeType (version 4 profiles).
QByteArray localized(const std::vector<std::pair<QByteArray, QString>>& records) {
    QByteArray tag("mluc\0\0\0\0", 8);
    tag += QByteArray(8 + 12 * static_cast<qsizetype>(records.size()), '\0');
    put32(tag, 8, static_cast<quint32>(records.size()));
    put32(tag, 12, 12);
    for (size_t i = 0; i < records.size(); ++i) {
        QByteArray text;
        // The text is stored as UTF-16 with the high byte first.
        for (const QChar c : records[i].second) {
            text += static_cast<char>(c.unicode() >> 8);
            text += static_cast<char>(c.unicode() & 0xFF);
        }
        const qsizetype record = 16 + 12 * static_cast<qsizetype>(i);
        tag.replace(record, 4, records[i].first);
        put32(tag, record + 4, static_cast<quint32>(text.size()));
        // Offsets count from the start of the tag, and the size is read before the text is added.
        // With two records the first text lies at 16 + 24 = 40; if it has eight characters, it
        // takes 16 bytes and the second lies at 56.
        put32(tag, record + 8, static_cast<quint32>(tag.size()));
        tag += text;
    }
    return tag;
}

struct DescriptionCase {
    const char* name;
    QByteArray profile;
    QString description;
};

// Rows are named by their name in the test list too.
void PrintTo(const DescriptionCase& row, std::ostream* out) { *out << row.name; }

class IccDescription : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(IccDescription, IsReadFromTheDescTagWithinTheProfile) {
    EXPECT_EQ(iccProfileDescription(GetParam().profile), GetParam().description);
}

// Cut to 150 bytes, a profile keeps only 6 bytes of the tag that starts at 144, while its table
// still states the full length.
QByteArray truncated(QByteArray bytes, qsizetype size) {
    bytes.truncate(size);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, IccDescription,
    ::testing::Values(
        DescriptionCase{"VersionTwo", profileWithTag(textDescription("Office monitor D65")),
                        QStringLiteral("Office monitor D65")},
        DescriptionCase{"VersionFourEnglishFirstChosen",
                        profileWithTag(localized({{"jaJP", QStringLiteral("事務所のモニター")},
                                                  {"enUS", QStringLiteral("Office monitor")}})),
                        QStringLiteral("Office monitor")},
        DescriptionCase{"VersionFourOtherwiseTheFirst",
                        profileWithTag(localized({{"jaJP", QStringLiteral("事務所のモニター")}})),
                        QStringLiteral("事務所のモニター")},
        DescriptionCase{"NoDescTag", profileWithTag(textDescription("cprt text"), "cprt"), QString()},
        DescriptionCase{"NotAProfile", QByteArray(300, 'x'), QString()},
        DescriptionCase{"Empty", QByteArray(), QString()},
        // Lengths that point past the end are not followed.
        DescriptionCase{"TagCutShort", truncated(profileWithTag(textDescription("Office monitor")), 150), QString()},
        DescriptionCase{"TextLongerThanItsTag", profileWithTag(textDescription("Office", 100000)), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenProfileText, AScreenWithoutAProfileIsTakenAsSrgb) {
    EXPECT_EQ(screenProfileText(QByteArray()), QStringLiteral("なし（sRGB とみなします）"));
    EXPECT_EQ(screenProfileText(profileWithTag(textDescription("Office monitor D65"))),
              QStringLiteral("Office monitor D65"));
    // Bytes that are no profile are not the same as having none: the text then contains their
    // number, 300.
    EXPECT_TRUE(screenProfileText(QByteArray(300, 'x')).contains(QStringLiteral("300")));
}

// A real profile from the system, where one is installed.
TEST(IccDescription, ARealProfileIsDescribed) {
    QFile file(QStringLiteral("/usr/share/color/icc/ghostscript/srgb.icc"));
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no Ghostscript sRGB profile installed";
    EXPECT_TRUE(iccProfileDescription(file.readAll()).contains(QStringLiteral("sRGB"), Qt::CaseInsensitive));
}

}  // namespace
}  // namespace vex
