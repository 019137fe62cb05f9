/*
 * Checks how colour lists reach the disk and come back, with real files in a temporary folder that
 * belongs to each test. The central rule is that a save either replaces the file whole or leaves
 * the earlier one as it was, with no extra file beside it. To show this, saves are made to fail in
 * several ways: a missing folder, a folder in the file's place, a read-only folder and a file size
 * limit. Loading is checked for a missing file and for one above the size limit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "entry/color_list_file.h"
#include "entry/color_list_storage.h"
#include "platform/error.h"
#include "support/child_process.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <csignal>
#endif

namespace vex {
namespace {

class ColorListStorageTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Uses EXPECT because gtest's ASSERT macros return without a value and so fit only void
    // functions, such as write below.
    static QByteArray contents(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Hidden files are listed too, so a temporary file left behind by a save would show up even
    // under a dotted name. Folders are not listed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

TEST_F(ColorListStorageTest, SaveWritesTheFileAndLoadReadsItBack) {
    const QStringList list{QStringLiteral("0000FF"), QString(), QStringLiteral("00FF00")};
    saveColorListFile(path(QStringLiteral("list.dat")), list);
    EXPECT_EQ(contents(path(QStringLiteral("list.dat"))), encodeColorList(list));
    EXPECT_EQ(loadColorListFile(path(QStringLiteral("list.dat"))), list);

    // Saving again replaces the file whole.
    saveColorListFile(path(QStringLiteral("list.dat")), {QStringLiteral("0000FF")});
    // The mark takes 2 bytes, six characters 12, and CR LF 4, which makes 18. The longer first
    // list would leave more bytes if the file were not cut.
    EXPECT_EQ(contents(path(QStringLiteral("list.dat"))).size(), 18);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.dat")});
}

TEST_F(ColorListStorageTest, SaveIntoAMissingFolderReportsTheFile) {
    const QString target = path(QStringLiteral("missing/list.dat"));
    try {
        saveColorListFile(target, {QStringLiteral("FF")});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ファイル ") +
                                           QDir::toNativeSeparators(target) +
                                           QStringLiteral(" を作成できません。")))
            << e.message().toStdString();
    }
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ColorListStorageTest, SaveOntoAFolderLeavesItAlone) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.dat")));
    EXPECT_THROW(saveColorListFile(path(QStringLiteral("taken.dat")), {QStringLiteral("FF")}),
                 Error);
    // The throw alone is not enough: the folder must not have been removed or replaced by a file
    // on the way.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.dat"))).isDir());
}

#ifdef Q_OS_UNIX
TEST_F(ColorListStorageTest, SaveIntoAReadOnlyFolderKeepsTheEarlierFile) {
    const QString target = path(QStringLiteral("sub/list.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    write(target, QByteArrayLiteral("earlier"));
    // The save runs as an unprivileged user, for whom the permissions bind
    // even when the tests run as the super-user.
    QFile::setPermissions(dir.path(), test::kReadOnlyForAll | QFileDevice::WriteOwner);
    QFile::setPermissions(path(QStringLiteral("sub")), test::kReadOnlyForAll);
    test::ChildConditions unprivileged;
    unprivileged.unprivileged = true;
    // The child cannot change this process's variables, so its result comes back as bytes in the
    // report: either "saved" or the error text, which has to name the target.
    const test::ChildOutcome outcome = test::runInChild(unprivileged, [&] {
        try {
            saveColorListFile(target, {QStringLiteral("0000FF")});
            return QByteArrayLiteral("saved");
        } catch (const Error& e) {
            return e.message().toUtf8();
        }
    });
    // The owner's write permission has to come back, or the temporary folder could not delete
    // list.dat when the test ends.
    QFile::setPermissions(path(QStringLiteral("sub")),
                          test::kReadOnlyForAll | QFileDevice::WriteOwner);
    EXPECT_TRUE(outcome.exitedNormally);
    EXPECT_TRUE(QString::fromUtf8(outcome.report).contains(QDir::toNativeSeparators(target)))
        << outcome.report.toStdString();
    EXPECT_EQ(contents(target), QByteArrayLiteral("earlier"));
    // The listing proves that no second file was left in the folder next to the earlier one.
    EXPECT_EQ(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("list.dat")});
}
#endif

#ifdef Q_OS_UNIX
// The file size limit makes every write past it fail as a full disk does,
// for any user.
class FileSizeLimit {
  public:
    // SIGXFSZ would end the process by default, so it is ignored before the limit is set; a write
    // past the limit then returns an error instead. Only the soft limit is lowered, because an
    // ordinary user can raise that again up to the hard limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in a careful order: the limit is lifted first, so the signal's old handling
    // does not return while the low limit still applies.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ColorListStorageTest, AWriteThatFailsHalfWayKeepsTheEarlierFileAndLeavesNoTemporary) {
    const QString target = path(QStringLiteral("list.dat"));
    const QStringList earlier{QStringLiteral("0000FF"), QStringLiteral("00FF00")};
    saveColorListFile(target, earlier);
    // Each item takes 16 bytes in UTF-16 with its CR LF, so 5000 items and the mark make 80002
    // bytes, far beyond the 4096 allowed below. The earlier list needs only 34.
    const QStringList longer(5000, QStringLiteral("FFFFFF"));
    {
        // The inner block confines the limit to the failing save; the checks after it run under
        // the normal one.
        FileSizeLimit limit(4096);
        EXPECT_THROW(saveColorListFile(target, longer), Error);
    }
    EXPECT_EQ(loadColorListFile(target), earlier);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("list.dat")});
}
#endif

TEST_F(ColorListStorageTest, LoadReportsAMissingFileAndRefusesAnOversizedOne) {
    try {
        loadColorListFile(path(QStringLiteral("none.dat")));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("を開けません")))
            << e.message().toStdString();
    }
    QFile big(path(QStringLiteral("big.dat")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit is enough to be refused. The file has no content worth decoding, so
    // its size is what is tested.
    ASSERT_TRUE(big.resize(kMaxColorListFileBytes + 1));  // sparse: costs no disk
    big.close();
    EXPECT_THROW(loadColorListFile(big.fileName()), Error);
}

}  // namespace
}  // namespace vex
