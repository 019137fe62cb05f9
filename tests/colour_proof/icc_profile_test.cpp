/*
 * Checks which ICC files are accepted as a printer's profile and what a refusal says. Each table
 * row supplies a file's content; one parameterised test writes it to a temporary folder, loads it
 * and reads the message of the ProfileError. Two more tests cover acceptance, one through a file
 * and one on the bytes alone.
 */
#include "colour_proof/icc_profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "support/test_files.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

struct BadProfile {
    // Also the suffix of the generated test's name, so it must be unique among the rows and hold
    // no spaces or punctuation.
    const char* name;
    // The file's content; none for a file that is not there.
    std::function<std::optional<QByteArray>()> content;
    // What the message must say besides the file's name.
    const char16_t* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadProfile's namespace.
void PrintTo(const BadProfile& row, std::ostream* out) { *out << row.name; }

class BadProfileFile : public ::testing::TestWithParam<BadProfile> {};

TEST_P(BadProfileFile, IsRefusedWithTheFileAndTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("printer.icc"));
    if (const std::optional<QByteArray> content = GetParam().content()) {
        ASSERT_TRUE(test::writeTestFile(file, *content));
    }
    try {
        loadPrinterProfile(file);
        // FAIL returns from the test and throws nothing, so the handler below sees only what the
        // load threw.
        FAIL() << "accepted";
    } catch (const ProfileError& error) {
        EXPECT_TRUE(error.message().startsWith(QDir::toNativeSeparators(file) + QLatin1Char(' ')))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QString::fromUtf16(GetParam().reason))) << error.message().toStdString();
    }
}

// Half of a profile of 256 bytes or more still holds the whole 128-byte header, so a check of the
// header's length alone would let it through.
QByteArray truncated(const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }

INSTANTIATE_TEST_SUITE_P(
    Profiles, BadProfileFile,
    ::testing::Values(
        BadProfile{"Missing", [] { return std::nullopt; }, u"を読み込めません"},
        BadProfile{"Empty", [] { return QByteArray(); }, u"空のファイルです"},
        BadProfile{"ShorterThanHeader", [] { return test::sRgbPrinterProfileBytes().left(100); },
                   u"ヘッダー（128 バイト）にも足りません"},
        BadProfile{"Truncated", [] { return truncated(test::sRgbPrinterProfileBytes()); }, u"途中で切れています"},
        BadProfile{"TextFile", [] { return QByteArray(300, 'x').prepend("a plain text file\n"); },
                   u"ICC プロファイルの印（acsp）がありません"},
        // The header right and the tag table garbage: LittleCMS refuses it.
        BadProfile{"BrokenTagTable",
                   [] {
                       QByteArray bytes = test::sRgbPrinterProfileBytes();
                       // The tag count follows the 128-byte header; here it becomes 4294967295.
                       // Four bytes replace four, so the file keeps its length and its header.
                       bytes.replace(128, 4, "\xFF\xFF\xFF\xFF", 4);
                       return bytes;
                   },
                   u"LittleCMS が読めません"},
        BadProfile{"DisplayProfile", [] { return test::sRgbProfileBytes(); }, u"ディスプレイ用のプロファイル（クラス mntr）"},
        BadProfile{"RgbInputProfile", [] { return test::sRgbInputProfileBytes(); },
                   u"入力機器（スキャナやカメラ）用のプロファイル（クラス scnr）"}),
    [](const ::testing::TestParamInfo<BadProfile>& info) { return std::string(info.param.name); });

TEST(PrinterProfile, AnOutputProfileIsAccepted) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printer.icc"));
    ASSERT_TRUE(test::writeTestFile(file, test::sRgbPrinterProfileBytes()));
    const IccProfile profile = loadPrinterProfile(file);
    EXPECT_EQ(profile.bytes, test::sRgbPrinterProfileBytes());
    EXPECT_FALSE(profile.description.isEmpty());
}

TEST(PrinterProfile, GenericCmykIsAPrinterProfile) {
    const QByteArray bytes = test::genericCmykBytes();
    if (bytes.isEmpty()) {
        // FAIL leaves the test here, so the skip is reached only when the profile is not required.
        if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
        GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    }
    EXPECT_NO_THROW(checkPrinterProfile(bytes, QStringLiteral("default_cmyk.icc")));
}

}  // namespace
}  // namespace vex
