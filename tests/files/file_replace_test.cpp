/*
 * Checks saving a file while its former contents are kept under a backup name, and deriving that
 * name with withExtension. A typical test saves once to create the target, saves again so that the
 * first contents move to the backup, then compares both files and the folder's listing. The
 * listing matters as much as the contents, since it shows temporary files left by a save that
 * failed or took an unusual path. Failures arrive as Error exceptions. Two tests swap the hard
 * link call for one that refuses, and must put it back before they end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "files/file_replace.h"
#include "support/read_only_folder.h"

namespace vex {
namespace {

QByteArray contentOf(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

// ASSERT_TRUE leaves just this helper, so the calling test goes on after a failed open. The bytes
// are flushed when the local QFile is destroyed, which is before the caller continues.
void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileReplaceTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Hidden entries count too, so a temporary file with a leading dot is seen. QDir sorts by name
    // unless told otherwise, which is why the expected lists put "report.$$$" before "report.txt".
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST(WithExtension, ReplacesTheExtensionOfTheFileNamePartOnly) {
    struct Case {
        const char* name;
        const char* result;
    };
    // The extension starts at the last dot after the last slash or backslash. In
    // "/tmp/my.dir/report" the dot belongs to the folder, so the new extension is appended;
    // "/tmp/a.b.c" loses just ".c"; the bare dot of "/tmp/report." is replaced, not doubled.
    const Case cases[] = {
        {"/tmp/report.txt", "/tmp/report.$$$"},
        {"/tmp/report", "/tmp/report.$$$"},
        {"/tmp/my.dir/report", "/tmp/my.dir/report.$$$"},
        {"C:\\my.dir\\report", "C:\\my.dir\\report.$$$"},
        {"/tmp/a.b.c", "/tmp/a.b.$$$"},
        {"/tmp/report.", "/tmp/report.$$$"},
        {"report.txt", "report.$$$"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withExtension(QString::fromUtf8(c.name), QStringLiteral(".$$$")),
                  QString::fromUtf8(c.result))
            << c.name;
    }
    EXPECT_EQ(withExtension(QStringLiteral("/opt/vexmira/vexmira"), QStringLiteral(".inf")),
              QStringLiteral("/opt/vexmira/vexmira.inf"));
}

TEST_F(FileReplaceTest, NamesWithBlanksQuotesAndJapaneseCharacters) {
    // Blanks, quotes, $ and ; mean something to a shell; here they must reach the file system as
    // plain characters of the name.
    const QString target = path(QStringLiteral("情報 \"レポート\" 'x' $HOME;.txt"));
    const QString backup = withExtension(target, QStringLiteral(".$$$"));
    replaceFileKeepingBackup(target, backup, "one");
    replaceFileKeepingBackup(target, backup, "two");
    EXPECT_EQ(contentOf(target), "two");
    EXPECT_EQ(contentOf(backup), "one");
}

TEST_F(FileReplaceTest, AFailedBackupLosesNothing) {
    const QString target = path(QStringLiteral("report.txt"));
    const QString backup = path(QStringLiteral("report.$$$"));
    writeFile(target, "old report");
    // A folder in the backup's place cannot be replaced by the old report.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("report.$$$/kept")));
    // The folder "report.$$$" holds "kept", so it is not empty and a rename cannot take its place.
    // The save has to give up before the target changes, and clean up what it had written.
    EXPECT_THROW(replaceFileKeepingBackup(target, backup, "new report"), Error);
    EXPECT_EQ(contentOf(target), "old report");
    EXPECT_TRUE(QDir(backup + QStringLiteral("/kept")).exists());
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("report.$$$"), QStringLiteral("report.txt")}));
}

TEST_F(FileReplaceTest, AFailedWriteTouchesNothing) {
    // The folder does not exist, or is a file.
    writeFile(path(QStringLiteral("plain")), "x");
    for (const QString& target :
         {path(QStringLiteral("missing/report.txt")), path(QStringLiteral("plain/report.txt"))}) {
        EXPECT_THROW(
            replaceFileKeepingBackup(target, withExtension(target, QStringLiteral(".$$$")), "new"),
            Error);
    }
    // The listing also shows that the save did not create the folder "missing" to make room for
    // its target.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(contentOf(path(QStringLiteral("plain"))), "x");
}

TEST_F(FileReplaceTest, AFolderInTheTargetsPlaceIsNotMoved) {
    const QString target = path(QStringLiteral("report.txt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("report.txt")));
    // A rename would move a folder to the backup's name as readily as a file, so the save has to
    // refuse before its backup step.
    EXPECT_THROW(replaceFileKeepingBackup(target, path(QStringLiteral("report.$$$")), "new"),
                 Error);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("report.txt")});
}

TEST_F(FileReplaceTest, AReadOnlyFolderReportsThePlatformsMessage) {
    test::ReadOnlyFolder folder;
    // An empty path means that no folder refusing new files could be had, for which the test is
    // skipped, not failed.
    if (folder.path().isEmpty()) GTEST_SKIP() << "no folder here refuses new files";
    const QString target = folder.path() + QStringLiteral("/report.txt");
    try {
        replaceFileKeepingBackup(target, withExtension(target, QStringLiteral(".$$$")), "new");
        // FAIL records the failure and returns; it throws no Error, so the handler below does not
        // mistake it for the expected one.
        FAIL() << "the write should fail";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(QDir::toNativeSeparators(target) +
                                               QStringLiteral(" に書き込めません: ")))
            << error.message().toStdString();
        // Longer than the prefix alone, so a reason follows it. The reason's wording depends on
        // the platform and is not compared.
        EXPECT_GT(
            error.message().size(),
            (QDir::toNativeSeparators(target) + QStringLiteral(" に書き込めません: ")).size());
    }
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(FileReplaceTest, ABackupNamedLikeTheTargetStillWrites) {
    const QString target = path(QStringLiteral("report.$$$"));
    // This is what withExtension gives for a target that already ends in ".$$$". With one name for
    // both, no old report can be kept: the new contents win and a single file remains.
    replaceFileKeepingBackup(target, target, "one");
    replaceFileKeepingBackup(target, target, "two");
    EXPECT_EQ(contentOf(target), "two");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("report.$$$")});
}

// The user (or a save at the same moment) has made the backup a second
// name of the report: the backup step's rename then does nothing, and its
// temporary name must not stay behind.
TEST_F(FileReplaceTest, ABackupThatIsALinkToTheTargetLeavesNoTemporaryFile) {
    const QString target = path(QStringLiteral("r.inf"));
    const QString backup = path(QStringLiteral("r.$$$"));
    replaceFileKeepingBackup(target, backup, "one");
    std::error_code error;
    // A hard link can be made only while its name is free, hence after a single save, when there
    // was no older report to back up.
    std::filesystem::create_hard_link(target.toStdU16String(), backup.toStdU16String(), error);
    if (error) GTEST_SKIP() << "no hard links here: " << error.message();
    replaceFileKeepingBackup(target, backup, "two");
    EXPECT_EQ(contentOf(target), "two");
    // Both names shared one file before the save. Writing into that file in place would have
    // turned the backup into "two" as well.
    EXPECT_EQ(contentOf(backup), "one");
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("r.$$$"), QStringLiteral("r.inf")}));
}

// Saves to one file at the same moment: each finds the report and a
// backup complete, every one succeeds and no temporary file stays.
TEST_F(FileReplaceTest, SavesAtTheSameTimeLeaveCompleteFilesAndNoTemporaryOne) {
    const QString target = path(QStringLiteral("r.inf"));
    const QString backup = path(QStringLiteral("r.$$$"));
    // Different letters and lengths make a damaged file recognisable: a mixture of two saves, or
    // one cut short, equals none of the three.
    const QList<QByteArray> contents{QByteArray(5000, 'a'), QByteArray(7000, 'b'), QByteArray(9000, 'c')};
    std::atomic<int> failures{0};
    for (int round = 0; round < 30; ++round) {
        // The threads spin on this flag until all three exist, so that their saves overlap instead
        // of running one after the other.
        std::atomic<bool> go{false};
        std::vector<std::thread> saves;
        for (const QByteArray& content : contents) {
            // The content is copied into the thread; the rest is used by reference, which holds
            // because the threads are joined before the round's locals go.
            saves.emplace_back([&, content] {
                while (!go.load()) std::this_thread::yield();
                // An exception that left the thread's function would end the whole test program,
                // so it is counted here and checked after the rounds.
                try {
                    replaceFileKeepingBackup(target, backup, content);
                } catch (const Error&) {
                    ++failures;
                }
            });
        }
        go = true;
        for (std::thread& save : saves) save.join();
        ASSERT_EQ(entries(), (QStringList{QStringLiteral("r.$$$"), QStringLiteral("r.inf")})) << "round " << round;
        EXPECT_TRUE(contents.contains(contentOf(target)));
        EXPECT_TRUE(contents.contains(contentOf(backup)));
    }
    EXPECT_EQ(failures.load(), 0);
}

// A file system that refuses hard links (EPERM, as some network and FAT
// file systems do) still gets the save: the old report is renamed to the
// backup instead.
TEST_F(FileReplaceTest, AFileSystemWithoutHardLinksStillKeepsTheBackup) {
    const QString target = path(QStringLiteral("report.txt"));
    const QString backup = path(QStringLiteral("report.$$$"));
    replaceFileKeepingBackup(target, backup, "one");
    int linksAsked = 0;
    setHardLinkFunction([&](const QString&, const QString&) {
        ++linksAsked;
        return std::make_error_code(std::errc::operation_not_permitted);
    });
    // The replacement outlives the test unless it is taken back, and it refers to the local
    // linksAsked. Declared after that counter, this object is destroyed first, also when a save
    // throws.
    struct Restore {
        ~Restore() { setHardLinkFunction({}); }
    } restore;
    replaceFileKeepingBackup(target, backup, "two");
    replaceFileKeepingBackup(target, backup, "three");
    // The first save ran before the replacement was set, so the two later ones account for one
    // request each: a refusal is not remembered from save to save.
    EXPECT_EQ(linksAsked, 2);
    EXPECT_EQ(contentOf(target), "three");
    EXPECT_EQ(contentOf(backup), "two");
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("report.$$$"), QStringLiteral("report.txt")}));
}

// Any other refusal of the link is the save's error, and touches nothing.
TEST_F(FileReplaceTest, ALinkRefusedForAnotherReasonFailsTheSaveAndTouchesNothing) {
    const QString target = path(QStringLiteral("report.txt"));
    const QString backup = path(QStringLiteral("report.$$$"));
    replaceFileKeepingBackup(target, backup, "one");
    replaceFileKeepingBackup(target, backup, "two");
    setHardLinkFunction([](const QString&, const QString&) { return std::make_error_code(std::errc::io_error); });
    struct Restore {
        ~Restore() { setHardLinkFunction({}); }
    } restore;
    EXPECT_THROW(replaceFileKeepingBackup(target, backup, "three"), Error);
    EXPECT_EQ(contentOf(target), "two");
    // Had the save fallen back to renaming, as it does for operation_not_permitted, the backup
    // would now hold "two".
    EXPECT_EQ(contentOf(backup), "one");
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("report.$$$"), QStringLiteral("report.txt")}));
}

}  // namespace
}  // namespace vex
