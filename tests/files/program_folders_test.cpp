// Where the program keeps its own files and where its save dialogs open: the
// program's folder only when it is the user's folder (writable and not one
// that the system or a package manager owns), otherwise the user's data
// and documents folders, also for the super-user, who may write to /usr.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "device/device_info_page.h"
#include "files/program_folders.h"
#include "support/environment_guard.h"
#include "support/fake_platform.h"

#ifdef Q_OS_LINUX

namespace vex {
namespace {

TEST(ProgramFolders, SystemFoldersByNameAndByWhereTheirLinksLead) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/usr/games", "/opt/vexmira/bin", "/bin",
                               "/snap/vexmira/current/bin", "/nix/store/x-vexmira/bin"})
        EXPECT_TRUE(isSystemFolder(QString::fromLatin1(folder))) << folder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(isSystemFolder(dir.path()));
    // A name that only begins like a system folder is not one.
    EXPECT_FALSE(isSystemFolder(QStringLiteral("/usrlocal/bin")));
    EXPECT_FALSE(isSystemFolder(QStringLiteral("/optical")));
    // A link from the user's folder into /usr/bin is /usr/bin.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin"), dir.filePath(QStringLiteral("bin"))));
    EXPECT_TRUE(isSystemFolder(dir.filePath(QStringLiteral("bin"))));
}

TEST(ProgramFolders, AWritableFolderOfTheUsersIsTheProgramsOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ownFilesFolder(dir.path()), dir.path());
    EXPECT_EQ(saveDialogFolder(dir.path()), dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList()) << "the writability probe was left behind";
}

// Whoever runs the tests, the super-user included (who may write there):
// the information page's view command run from /usr/bin writes into the
// user's data folder and nothing under /usr, and the save dialogs open
// elsewhere (the documents or home folder).
TEST(ProgramFolders, AProgramInUsrBinKeepsItsFilesInTheUsersDataFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const test::EnvironmentGuard data("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_TRUE(dataFolder.startsWith(home.path())) << dataFolder.toStdString();

    EXPECT_EQ(ownFilesFolder(QStringLiteral("/usr/bin")), dataFolder);
    EXPECT_NE(saveDialogFolder(QStringLiteral("/usr/bin")), QStringLiteral("/usr/bin"));

    const QString strayFile = QStringLiteral("/usr/bin/vexmira-folder-test.inf");
    ASSERT_FALSE(QFileInfo::exists(strayFile));
    test::FakePlatform fake;
    MainWindow window(fake.platform());
    window.deviceInfoPage()->setProgramFilePath(QStringLiteral("/usr/bin/vexmira-folder-test"));
    window.findChild<QAction*>(QStringLiteral("Msave2"))->trigger();
    const bool strayWritten = QFileInfo::exists(strayFile);
    QFile::remove(strayFile);
    QFile::remove(QStringLiteral("/usr/bin/vexmira-folder-test.$$$"));
    EXPECT_FALSE(strayWritten) << "the view command wrote under /usr/bin";
    EXPECT_TRUE(fake.dialogs.errors.empty());
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened.front().toLocalFile(), dataFolder + QStringLiteral("/vexmira-folder-test.inf"));
}

}  // namespace
}  // namespace vex

#endif
