// The settings file of the profile files chosen per printer: what the
// program writes reads back whatever the names hold, and a damaged or
// hostile file gives only its good lines.
#include "colour_proof/chosen_profiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/error.h"

namespace vex {
namespace {

TEST(ProfileChoicesText, AnyNamesReadBackAsWritten) {
    const ProfileChoices choices{
        {QStringLiteral("Office"), QStringLiteral("/home/me/profiles/office.icc")},
        {QStringLiteral("事務所のプリンタ"), QStringLiteral("/home/me/色/写真用 A4.icm")},
        {QStringLiteral("Tab\tand\nnew line"), QStringLiteral("/p/with\ttab and % per cent.icc")},
        {QStringLiteral("HP Color LaserJet @ host._ipp._tcp.local"), QStringLiteral("/p/#hash.icc")},
    };
    const QByteArray text = formatProfileChoices(choices);
    // One line per printer after the comment: no name breaks a line.
    EXPECT_EQ(text.count('\n'), 5) << text.toStdString();
    EXPECT_EQ(parseProfileChoices(text), choices);
}

struct BadLine {
    const char* name;
    QByteArray line;
};

// Rows print as their names in the test list, not as their bytes.
void PrintTo(const BadLine& row, std::ostream* out) { *out << row.name; }

class DamagedChoices : public ::testing::TestWithParam<BadLine> {};

TEST_P(DamagedChoices, ALineThatDoesNotReadIsPassedOverAndTheOthersKept) {
    const QByteArray text = "Before\t%2Fp%2Fbefore.icc\n" + GetParam().line + "\nAfter\t%2Fp%2Fafter.icc\n";
    const ProfileChoices expected{{QStringLiteral("Before"), QStringLiteral("/p/before.icc")},
                                  {QStringLiteral("After"), QStringLiteral("/p/after.icc")}};
    EXPECT_EQ(parseProfileChoices(text), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedChoices,
    ::testing::Values(BadLine{"NoTab", "Office /p/office.icc"}, BadLine{"ThreeFields", "Office\t%2Fa.icc\t%2Fb.icc"},
                      BadLine{"EmptyPrinter", "\t%2Fp%2Fa.icc"}, BadLine{"EmptyFile", "Office\t"},
                      BadLine{"RelativeFile", "Office\tprofiles%2Fa.icc"},
                      BadLine{"RawNonAscii", "Office\t/p/\xe8\x89\xb2.icc"},
                      BadLine{"NotUtf8", "Office\t%2Fp%2F%FF%FE.icc"},
                      BadLine{"NulInFile", "Office\t%2Fp%2F%00.icc"},
                      BadLine{"NulInPrinter", "Off%00ice\t%2Fp%2Fa.icc"},
                      BadLine{"RawSpaceInField", "Office\t/p/a b.icc"},
                      BadLine{"Binary", QByteArray("\x00\x01\x02\xff\t\x7f", 6)}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(ProfileChoicesText, CommentsBlankLinesAndCarriageReturnsAreNoChoices) {
    const ProfileChoices choices =
        parseProfileChoices("# a comment\r\n\r\nOffice\t%2Fp%2Fa.icc\r\nOffice\t%2Fp%2Fb.icc\r\n#Home\t%2Fp%2Fc.icc\n");
    // The later line for the same printer wins.
    EXPECT_EQ(choices, (ProfileChoices{{QStringLiteral("Office"), QStringLiteral("/p/b.icc")}}));
}

class ChosenProfilesFile : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("config/Vexmira/printer-profiles")); }
};

TEST_F(ChosenProfilesFile, RemembersPerPrinterAndForgets) {
    ChosenProfiles chosen(file());
    EXPECT_TRUE(chosen.fileFor(QStringLiteral("Office")).isEmpty());
    chosen.remember(QStringLiteral("Office"), QStringLiteral("/p/office.icc"));
    chosen.remember(QStringLiteral("Home"), QStringLiteral("/p/home.icc"));
    // Another copy of the program sees the same file.
    EXPECT_EQ(ChosenProfiles(file()).fileFor(QStringLiteral("Office")), QStringLiteral("/p/office.icc"));
    EXPECT_EQ(ChosenProfiles(file()).fileFor(QStringLiteral("Home")), QStringLiteral("/p/home.icc"));
    chosen.forget(QStringLiteral("Office"));
    EXPECT_TRUE(chosen.fileFor(QStringLiteral("Office")).isEmpty());
    EXPECT_EQ(chosen.fileFor(QStringLiteral("Home")), QStringLiteral("/p/home.icc"));
}

TEST_F(ChosenProfilesFile, AHostileFileGivesItsGoodLinesAndIsRewrittenClean) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray("\xef\xbb\xbf\x1b]0;title\x07\n", 12) + QByteArray(100000, 'x') +
              "\nHome\t%2Fp%2Fhome.icc\nOffice\t..%2F..%2Fetc%2Fpasswd\n");
    out.close();
    ChosenProfiles chosen(file());
    EXPECT_EQ(chosen.all(), (ProfileChoices{{QStringLiteral("Home"), QStringLiteral("/p/home.icc")}}));
    chosen.remember(QStringLiteral("Office"), QStringLiteral("/p/office.icc"));
    QFile in(file());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray written = in.readAll();
    EXPECT_EQ(parseProfileChoices(written), (ProfileChoices{{QStringLiteral("Home"), QStringLiteral("/p/home.icc")},
                                                            {QStringLiteral("Office"), QStringLiteral("/p/office.icc")}}));
    EXPECT_FALSE(written.contains('\x1b'));
}

TEST_F(ChosenProfilesFile, AFileTooLargeHoldsNothingAndAFolderInItsPlaceIsAnError) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Home\t%2Fp%2Fhome.icc\n" + QByteArray(kMaxProfileChoicesBytes, '#'));
    out.close();
    EXPECT_TRUE(ChosenProfiles(file()).all().empty());

    const QString folder = dir.filePath(QStringLiteral("a-folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ChosenProfiles misplaced(folder);
    EXPECT_TRUE(misplaced.all().empty());
    try {
        misplaced.remember(QStringLiteral("Office"), QStringLiteral("/p/office.icc"));
        ADD_FAILURE() << "a folder was written as the settings file";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(folder))) << error.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
}  // namespace vex
