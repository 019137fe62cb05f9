// The settings file of the profile files chosen per printer: what the
// program writes reads back whatever the names hold, a damaged or hostile
// file gives only its good lines, and one that cannot be read whole is
// never replaced.
#include "colour_proof/chosen_profiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>

#include "colour_proof/printer_profile_source.h"
#include "files/file_access.h"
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

// A settings file that is there but cannot be read whole.
struct UnreadableSettings {
    const char* name;
    // Puts it at `file`; false when this system cannot make it so (a
    // file made unreadable is still read by the administrator, and not
    // every system has symbolic links).
    bool (*make)(const QString& file);
    const char16_t* reason;  // words of the reason; null: the system's own
};

void PrintTo(const UnreadableSettings& row, std::ostream* out) { *out << row.name; }

bool writeFile(const QString& file, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// A user's 6001 choices: more than the program reads.
bool makeTooLarge(const QString& file) {
    ProfileChoices choices;
    for (int n = 0; n <= 6000; ++n) {
        choices[QStringLiteral("Printer %1").arg(n)] = QStringLiteral("/home/someone/colour profiles/printer-%1.icc").arg(n);
    }
    const QByteArray text = formatProfileChoices(choices);
    EXPECT_GT(text.size(), kMaxProfileChoicesBytes);
    return writeFile(file, text);
}

bool makeFolder(const QString& file) { return QDir().mkpath(file); }

bool makeUnreadable(const QString& file) {
    if (!writeFile(file, formatProfileChoices({{QStringLiteral("Home"), QStringLiteral("/p/home.icc")}}))) return false;
    if (!QFile::setPermissions(file, QFileDevice::Permissions())) return false;
    QFile probe(file);
    return !probe.open(QIODevice::ReadOnly);
}

// Two symbolic links to each other: a name the system refuses to
// resolve, whoever asks.
bool makeLinkLoop(const QString& file) {
    const QString other = file + QStringLiteral(".other");
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    if (!QFile::link(other, file) || !QFile::link(file, other)) return false;
    QFile probe(file);
    return !probe.open(QIODevice::ReadOnly);
}

// The whole content below `path`: each entry's name with its bytes, so that
// a file written, removed or left beside shows.
QMap<QString, QByteArray> contentBelow(const QString& path) {
    QMap<QString, QByteArray> content;
    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString name = entries.next();
        QFile file(name);
        const QFileInfo info(name);
        if (info.isDir()) {
            content[name] = "<folder>";
        } else if (file.open(QIODevice::ReadOnly)) {
            content[name] = file.readAll();
        } else {
            content[name] = "<unreadable, " + QByteArray::number(info.size()) + " bytes>";
        }
    }
    return content;
}

class UnreadableChoices : public ChosenProfilesFile, public ::testing::WithParamInterface<UnreadableSettings> {
  protected:
    void SetUp() override {
        if (!GetParam().make(file())) GTEST_SKIP() << "no such settings file can be made here (root reads an unreadable file)";
    }
    void TearDown() override {
        if (QFileInfo(file()).isFile()) QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The reason the settings file is not read: its name and why.
    void expectReason(const QString& message) const {
        EXPECT_TRUE(message.contains(QStringLiteral("設定ファイル %1 を読めません: ").arg(QDir::toNativeSeparators(file()))))
            << message.toStdString();
        const QString why = GetParam().reason ? QString::fromUtf16(GetParam().reason)
                                              : readRegularFile(file(), kMaxProfileChoicesBytes).reason;
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(message.contains(why)) << message.toStdString();
    }
};

TEST_P(UnreadableChoices, IsNeverReplacedAndEachChangeIsRefusedWithItsReason) {
    const QMap<QString, QByteArray> before = contentBelow(dir.path());
    ChosenProfiles chosen(file());
    const std::function<void()> changes[] = {
        [&] { chosen.remember(QStringLiteral("Office"), QStringLiteral("/p/office.icc")); },
        // A printer the file may name: forgetting it would rewrite the rest.
        [&] { chosen.forget(QStringLiteral("Printer 17")); },
        [&] { chosen.all(); },
        [&] { chosen.fileFor(QStringLiteral("Printer 17")); },
    };
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "the settings file was taken for one holding nothing";
        } catch (const Error& error) {
            expectReason(error.message());
        }
    }
    // Every byte as it was, and nothing left beside.
    EXPECT_EQ(contentBelow(dir.path()), before);
}

TEST_P(UnreadableChoices, TheProofsSearchSaysWhyTheChoiceIsNotKnown) {
    const ChosenFile choice = ChosenProfiles(file()).choiceFor(QStringLiteral("Home"));
    EXPECT_TRUE(choice.file.isEmpty());
    expectReason(choice.problem);

    // Neither colord nor the printer is asked: the user's file is next.
    PrinterProfileQuery query;
    query.userFile = choice.file;
    query.userFileProblem = choice.problem;
    QStringList skipped;
    EXPECT_FALSE(findPrinterOwnProfile(query, skipped).has_value());
    EXPECT_EQ(skipped, QStringList{choice.problem});
}

INSTANTIATE_TEST_SUITE_P(Settings, UnreadableChoices,
                         ::testing::Values(UnreadableSettings{"TooLarge", makeTooLarge, u"大きすぎます"},
                                           UnreadableSettings{"Folder", makeFolder, u"フォルダ"},
                                           UnreadableSettings{"Unreadable", makeUnreadable, nullptr},
                                           UnreadableSettings{"LinkLoop", makeLinkLoop, nullptr}),
                         [](const ::testing::TestParamInfo<UnreadableSettings>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChosenProfilesFile, NoFileYetIsNoChoiceAndNoProblem) {
    const ChosenFile choice = ChosenProfiles(file()).choiceFor(QStringLiteral("Office"));
    EXPECT_TRUE(choice.file.isEmpty());
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
    PrinterProfileQuery query;
    query.userFileProblem = choice.problem;
    QStringList skipped;
    EXPECT_FALSE(findPrinterOwnProfile(query, skipped).has_value());
    EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace vex
