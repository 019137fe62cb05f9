/*
 * Checks replacing a file's contents and reading a file back under a size limit, with a new
 * temporary folder for each test. The tests take a false result from a write as success. The
 * replacement tests read the target back through contentOf, and two of them also list the folder,
 * hidden entries included, so that a leftover temporary file shows up. The read tests look at how
 * a failed read is classed: too large, missing or neither.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/file_access.h"

namespace vex {
namespace {

// The marker keeps a file that cannot be opened apart from an empty one, and shows in the failure
// message.
QByteArray contentOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(ReplacementFile, AReplacedFileKeepsItsModeAndNothingIsLeftBeside) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("list.dat"));
    ASSERT_FALSE(replaceFileContents(target, "one"));
    // Set between the two writes, so the second has to carry the mode over. These bits are 0x4000,
    // 0x2000 and 0x0040; the mask 0x7077 below keeps the sum, 0x6040, whole.
    const QFileDevice::Permissions chosen =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, chosen));
    ASSERT_FALSE(replaceFileContents(target, "two"));
    EXPECT_EQ(contentOf(target), "two");
    // Owner, group and others; Qt's "user" bits depend on who runs the test.
    constexpr QFileDevice::Permissions kModeBits(0x7077);
    EXPECT_EQ(QFile::permissions(target) & kModeBits, chosen & kModeBits);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("list.dat")});
}

TEST(ReplacementFile, UncommittedWriteLeavesTheTargetAndNoTemporary) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("list.dat"));
    ASSERT_FALSE(replaceFileContents(target, "kept"));
    {
        // No commit follows the write. The inner scope runs the destructor before the checks
        // below, and it is the destructor that must remove the temporary file.
        ReplacementFile file(target);
        ASSERT_FALSE(file.write("dropped"));
        EXPECT_TRUE(QFile::exists(file.temporaryName()));
    }
    EXPECT_EQ(contentOf(target), "kept");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("list.dat")});
}

TEST(ReplacementFile, ALinkToAFileHasThatFileRewritten) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.dat"));
    const QString link = dir.filePath(QStringLiteral("link.dat"));
    ASSERT_FALSE(replaceFileContents(real, "one"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_FALSE(replaceFileContents(link, "two"));
    // Moving a new file onto the link's own name would leave a plain file here and "one" in the
    // real file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), "two");
}

TEST(ReadRegularFile, ReadsWholeAndRefusesALargerFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a"));
    ASSERT_FALSE(replaceFileContents(name, "12345"));
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4.
    const FileReadResult whole = readRegularFile(name, 5);
    ASSERT_TRUE(whole.bytes);
    EXPECT_EQ(*whole.bytes, "12345");
    const FileReadResult large = readRegularFile(name, 4);
    EXPECT_FALSE(large.bytes);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_FALSE(large.missing);
    const FileReadResult missing = readRegularFile(dir.filePath(QStringLiteral("none")), 4);
    EXPECT_FALSE(missing.bytes);
    EXPECT_FALSE(missing.tooLarge);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.reason.isEmpty());
}

// Only a name with nothing behind it is missing: what is there and cannot
// be read is not, so that no caller takes it for a file not yet made.
TEST(ReadRegularFile, IsMissingOnlyWhereNothingIsThere) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a"));
    ASSERT_FALSE(replaceFileContents(file, "12345"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString name;
        bool missing;
    } cases[] = {
        {dir.filePath(QStringLiteral("none")), true},
        {dir.filePath(QStringLiteral("no-folder/none")), true},
        // Beneath a file: nothing can be there.
        {file + QStringLiteral("/none"), true},
        {folder, false},
    };
    for (const auto& one : cases) {
        // The limit of 100 is far above the five bytes written, so size plays no part in these
        // failures.
        const FileReadResult read = readRegularFile(one.name, 100);
        EXPECT_FALSE(read.bytes) << one.name.toStdString();
        EXPECT_EQ(read.missing, one.missing) << one.name.toStdString();
        EXPECT_FALSE(read.reason.isEmpty()) << one.name.toStdString();
    }
}

}  // namespace
}  // namespace vex
