// The colour list file and the information file under a full disk, a folder
// that refuses new files and a folder standing where the file should be,
// and the colour list over a write-protected file in a folder that takes
// new files (replacing it through the folder would get round the
// protection):
// each time the window shows the standard error report, keeps the file that
// was there, leaves no temporary behind and saves normally once the fault
// is gone. The faults are set up in a child process (a file size limit, an
// unprivileged user), so they bind whoever runs the tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "app/main_window.h"
#include "entry/user_color_page.h"
#include "device/device_info_page.h"
#include "entry/color_list_panel.h"
#include "support/child_process.h"
#include "support/fake_platform.h"

#ifdef Q_OS_UNIX

namespace vex {
namespace {

enum class Fault { FullDisk, ReadOnlyFolder, FolderInItsPlace, WriteProtectedFile };
enum class Action { SaveColorList, SaveInfoFile, ViewInfoFile, PrintInfoFile };

struct FaultCase {
    Action action;
    Fault fault;
};

std::string describe(const FaultCase& c) {
    static const char* const actions[] = {"SaveColorList", "SaveInfoFile", "ViewInfoFile",
                                          "PrintInfoFile"};
    static const char* const faults[] = {"FullDisk", "ReadOnlyFolder", "FolderInItsPlace",
                                         "WriteProtectedFile"};
    return std::string(actions[static_cast<int>(c.action)]) + "_" +
           faults[static_cast<int>(c.fault)];
}

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << describe(c);
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    return describe(info.param);
}

QString targetName(Action action) {
    switch (action) {
        case Action::SaveColorList:
            return QStringLiteral("list.dat");
        case Action::SaveInfoFile:
            return QStringLiteral("report.txt");
        case Action::ViewInfoFile:
            return QStringLiteral("vexmira.inf");
        case Action::PrintInfoFile:
            return QStringLiteral("vexmira.INF");
    }
    return {};
}

const QByteArray kEarlier = QByteArrayLiteral("the earlier file");

class FileFaultTest : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // An unprivileged child must reach both folders.
        QFile::setPermissions(root.path(), test::kReadOnlyForAll | QFileDevice::WriteOwner);
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("files")));
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("later")));
        QFile::setPermissions(folder(), test::kOpenToAll);
        QFile::setPermissions(later(), test::kOpenToAll);

        // Turned once the start-up has chosen the printer, which takes the
        // printer's own portrait setup.
        window = std::make_unique<MainWindow>(fake.platform());
        fake.printer.setOrientation(Orientation::Landscape);
        window->specifiedColorPage()->findChild<ColorListPanel*>()->setItems(QStringList(2000, QStringLiteral("FFFFFF")));
    }
    void TearDown() override { QFile::setPermissions(folder(), test::kOpenToAll); }

    QString folder() const { return root.filePath(QStringLiteral("files")); }
    QString later() const { return root.filePath(QStringLiteral("later")); }
    QString target() const { return folder() + QLatin1Char('/') + targetName(GetParam().action); }

    // The user's command that writes the file in `where`.
    void perform(const QString& where) {
        const QString name = where + QLatin1Char('/') + targetName(GetParam().action);
        DeviceInfoPage* info = window->deviceInfoPage();
        info->setProgramFilePath(where + QStringLiteral("/vexmira"));
        switch (GetParam().action) {
            case Action::SaveColorList:
                fake.dialogs.saveNames = {name};
                window->findChild<QToolButton*>(QStringLiteral("SBloadcolor"))->click();
                break;
            case Action::SaveInfoFile:
                fake.dialogs.saveNames = {name};
                window->findChild<QAction*>(QStringLiteral("Msave"))->trigger();
                break;
            case Action::ViewInfoFile:
                window->findChild<QAction*>(QStringLiteral("Msave2"))->trigger();
                break;
            case Action::PrintInfoFile:
                window->pageTabs()->setCurrentWidget(info);
                window->findChild<QAction*>(QStringLiteral("Print1"))->trigger();
                break;
        }
    }

    // What the window did under the fault, then once the fault was gone.
    struct Observed {
        QStringList errors;      // captions and texts under the fault
        int opened = 0;          // files handed to the viewer under the fault
        int jobsBegun = 0;       // print jobs begun under the fault
        bool landscape = false;  // the printer's orientation afterwards
        bool laterWritten = false;
        int errorsLater = 0;
    };

    Observed runWithFault() {
        test::ChildConditions conditions;
        if (GetParam().fault == Fault::FullDisk) conditions.fileSizeLimit = 512;
        // Permissions bind only an unprivileged user.
        if (GetParam().fault == Fault::ReadOnlyFolder || GetParam().fault == Fault::WriteProtectedFile)
            conditions.unprivileged = true;
        const test::ChildOutcome outcome = test::runInChild(conditions, [this] {
            // The view and print files go to the user's data folder when the
            // program's folder refuses them; here that one is refused too.
            if (GetParam().fault == Fault::ReadOnlyFolder)
                qputenv("XDG_DATA_HOME", QFile::encodeName(folder()));
            perform(folder());
            QStringList errors;
            for (const auto& error : fake.dialogs.errors) errors << error.caption << error.text;
            const int opened = static_cast<int>(fake.shell.opened.size());
            const int begun = fake.printer.beginCount;
            const bool landscape = fake.printer.orientation() == Orientation::Landscape;

            test::liftFileSizeLimit();
            perform(later());
            const bool laterWritten =
                QFile::exists(later() + QLatin1Char('/') + targetName(GetParam().action));
            QByteArray report;
            QDataStream out(&report, QIODevice::WriteOnly);
            out << errors << opened << begun << landscape << laterWritten
                << static_cast<int>(fake.dialogs.errors.size()) -
                       static_cast<int>(errors.size() / 2);
            return report;
        });
        EXPECT_TRUE(outcome.exitedNormally) << "the window did not go on after the fault";
        Observed observed;
        QDataStream in(outcome.report);
        in >> observed.errors >> observed.opened >> observed.jobsBegun >> observed.landscape >>
            observed.laterWritten >> observed.errorsLater;
        return observed;
    }

    QTemporaryDir root;
    test::FakePlatform fake;
    std::unique_ptr<MainWindow> window;
};

TEST_P(FileFaultTest, ReportsTheErrorKeepsWhatWasThereAndGoesOn) {
    if (GetParam().fault == Fault::FolderInItsPlace) {
        ASSERT_TRUE(QDir(folder()).mkpath(targetName(GetParam().action) + QStringLiteral("/kept")));
    } else {
        QFile earlier(target());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write(kEarlier), kEarlier.size());
    }
    if (GetParam().fault == Fault::ReadOnlyFolder)
        QFile::setPermissions(folder(), test::kReadOnlyForAll);
    if (GetParam().fault == Fault::WriteProtectedFile) {
        // The user's own file, which the user has made read-only.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(target()).constData(), test::kUnprivilegedUser,
                              test::kUnprivilegedGroup),
                      0);
        }
        ASSERT_TRUE(QFile::setPermissions(target(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
    }
    const QStringList before =
        QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Observed observed = runWithFault();

    ASSERT_EQ(observed.errors.size(), 2) << observed.errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(observed.errors[0], QStringLiteral("Vexmira"));
    const bool ownFile = GetParam().action == Action::ViewInfoFile ||
                         GetParam().action == Action::PrintInfoFile;
    // Refused in a read-only folder, the program's own file names the data
    // folder that could not be made in its stead.
    EXPECT_TRUE(observed.errors[1].contains(QDir::toNativeSeparators(
        ownFile && GetParam().fault == Fault::ReadOnlyFolder ? folder() : target())))
        << observed.errors[1].toStdString();
    if (GetParam().fault == Fault::FullDisk || GetParam().fault == Fault::WriteProtectedFile) {
        const int error = GetParam().fault == Fault::FullDisk ? EFBIG : EACCES;
        EXPECT_TRUE(observed.errors[1].contains(QString::fromLocal8Bit(std::strerror(error))))
            << observed.errors[1].toStdString();
    }
    EXPECT_EQ(observed.opened, 0);
    EXPECT_EQ(observed.jobsBegun, 0);
    EXPECT_TRUE(observed.landscape);

    QFile::setPermissions(folder(), test::kOpenToAll);
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              before);
    if (GetParam().fault == Fault::FolderInItsPlace) {
        EXPECT_TRUE(QFile::exists(target() + QStringLiteral("/kept")));
    } else {
        QFile earlier(target());
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), kEarlier);
    }

    EXPECT_TRUE(observed.laterWritten);
    EXPECT_EQ(observed.errorsLater, 0);
}

std::vector<FaultCase> allCases() {
    std::vector<FaultCase> cases;
    for (const Action action :
         {Action::SaveColorList, Action::SaveInfoFile, Action::ViewInfoFile, Action::PrintInfoFile})
        for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderInItsPlace})
            cases.push_back({action, fault});
    // Only the colour list is refused there: the information file keeps the
    // earlier one as its backup instead.
    cases.push_back({Action::SaveColorList, Fault::WriteProtectedFile});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, FileFaultTest, ::testing::ValuesIn(allCases()), caseName);

}  // namespace
}  // namespace vex

#endif
