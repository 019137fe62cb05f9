// The information file keeps its previous content as a backup (the name
// with ".$$$") when it is saved again: one table over every layer that
// writes it — the file replacement under it, the writer function, the
// information page, the window's commands (save from the menu and the
// toolbar, view, the information page's print) and the command line's
// --info. Each row saves three times; after each save the file holds the
// new content, the backup the content before (none after the first save),
// and the folder holds nothing else.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "device/device_info_page.h"
#include "device/info_file.h"
#include "platform/app_context.h"
#include "files/file_replace.h"
#include "support/cli_sheet_test.h"
#include "support/fake_platform.h"
#include "support/info_file_text.h"

namespace vex {
namespace {

// The information page's tab in the window.
constexpr int kInformationPage = 5;

// What a row's saves work on: a folder of their own, and the window or
// the page when the row needs one (made by the row, kept across its saves).
struct Saving {
    QTemporaryDir dir;
    test::FakePlatform fake;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<DeviceInfoPage> page;
    std::unique_ptr<MainWindow> window;

    QString path(const QString& name) const { return dir.filePath(name); }

    // The window with its information page in front and pointed at the
    // test's folder as the program's.
    MainWindow& frontWindow() {
        if (!window) {
            window = std::make_unique<MainWindow>(fake.platform());
            window->pageTabs()->setCurrentIndex(kInformationPage);
            window->deviceInfoPage()->setProgramFilePath(path(QStringLiteral("vexmira")));
        }
        return *window;
    }
    // Types `text` into the page's screen width field, which the file records.
    static void typeWidth(QWidget& page, const QString& text) {
        auto* field = page.findChild<QLineEdit*>(QStringLiteral("ESwidth"));
        ASSERT_NE(field, nullptr);
        field->setText(text);
    }
    void trigger(const char* action) {
        auto* item = frontWindow().findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }
};

// The screen width field of save n, as the file records it.
QString widthLine(int n) {
    return QStringLiteral("Display_Width=save %1\r\n").arg(n);
}
bool holdsWidthOfSave(const QString& file, int n) {
    return test::infoFileText(file).contains(widthLine(n));
}

struct BackupCase {
    const char* name;
    const char* file;    // the file saved, in the row's folder
    const char* backup;  // its backup
    // Saves for the n-th time (1, 2, 3), with content of its own.
    std::function<void(Saving&, int n)> save;
    // Whether `file` holds the content of save n.
    std::function<bool(const QString& file, int n)> holds;
};

void PrintTo(const BackupCase& c, std::ostream* os) {
    *os << c.name;
}

// A window command that asks for the file's name: the save dialog answers it.
// A name with blanks, quotes and Japanese characters.
constexpr char kChosenName[] = "my report \"1\" 情報.txt";
constexpr char kChosenBackup[] = "my report \"1\" 情報.$$$";

void saveThroughWindow(Saving& s, int n, const char* action) {
    MainWindow& window = s.frontWindow();
    Saving::typeWidth(*window.deviceInfoPage(), QStringLiteral("save %1").arg(n));
    s.fake.dialogs.saveNames = {s.path(QString::fromUtf8(kChosenName))};
    s.trigger(action);
    for (const auto& error : s.fake.dialogs.errors) ADD_FAILURE() << error.text.toStdString();
}

const char* const kPapers[] = {"", "A3", "A4", "A5"};

const BackupCase kCases[] = {
    {"FileReplacement", "report.txt", "report.$$$",
     [](Saving& s, int n) {
         const QString target = s.path(QStringLiteral("report.txt"));
         replaceFileKeepingBackup(target, withExtension(target, QStringLiteral(".$$$")),
                                  QByteArray("save ") + QByteArray::number(n));
     },
     [](const QString& file, int n) {
         QFile f(file);
         return f.open(QIODevice::ReadOnly) &&
                f.readAll() == QByteArray("save ") + QByteArray::number(n);
     }},
    {"InfoFileWriter", "report.txt", "report.$$$",
     [](Saving& s, int n) {
         const QString name = s.path(QStringLiteral("report.txt"));
         InfoFileOrigin origin{QStringLiteral("vexmira"), QStringLiteral("/opt/vexmira/"),
                               QStringLiteral("2015/03/01"), QStringLiteral("9:05:07"), name};
         DeviceInfoValues values;
         values.displayWidth = QStringLiteral("save %1").arg(n);
         writeInfoFile(name, origin, values);
     },
     holdsWidthOfSave},
    {"InformationPageSaveAs", "report.txt", "report.$$$",
     [](Saving& s, int n) {
         if (!s.page) {
             s.fake.printer.SetPrinterIndex(-1);
             s.context = std::make_unique<AppContext>(s.fake.platform());
             s.page = std::make_unique<DeviceInfoPage>(*s.context);
             s.page->setProgramFilePath(s.path(QStringLiteral("vexmira")));
             s.page->ShowDeviceInfo();
         }
         Saving::typeWidth(*s.page, QStringLiteral("save %1").arg(n));
         s.fake.dialogs.saveNames = {s.path(QStringLiteral("report.txt"))};
         s.page->saveInfoFileAs();
     },
     holdsWidthOfSave},
    {"WindowMenuSave", kChosenName, kChosenBackup,
     [](Saving& s, int n) { saveThroughWindow(s, n, "Msave"); }, holdsWidthOfSave},
    {"WindowToolbarSave", kChosenName, kChosenBackup,
     [](Saving& s, int n) { saveThroughWindow(s, n, "ToolButton7"); }, holdsWidthOfSave},
    {"WindowView", "vexmira.inf", "vexmira.$$$",
     [](Saving& s, int n) {
         Saving::typeWidth(*s.frontWindow().deviceInfoPage(), QStringLiteral("save %1").arg(n));
         s.trigger("Msave2");
         EXPECT_EQ(s.fake.shell.opened.size(), static_cast<std::size_t>(n));
     },
     holdsWidthOfSave},
    {"WindowPrintOfTheInformationPage", "vexmira.INF", "vexmira.$$$",
     [](Saving& s, int n) {
         Saving::typeWidth(*s.frontWindow().deviceInfoPage(), QStringLiteral("save %1").arg(n));
         s.trigger("Print1");
         EXPECT_EQ(s.fake.printer.jobs.size(), static_cast<std::size_t>(n));
     },
     holdsWidthOfSave},
    // The command line's file records the paper it was given.
    {"CommandLineInfo", "report.inf", "report.$$$",
     [](Saving& s, int n) {
         const test::ProgramRun run =
             test::runCommandLine({QStringLiteral("--info"), QStringLiteral("report.inf"),
                                   QStringLiteral("--paper"), QString::fromLatin1(kPapers[n])},
                                  s.dir.path());
         EXPECT_EQ(run.status, 0) << run.err.toStdString();
     },
     [](const QString& file, int n) {
         return test::infoFileText(file).contains(
             QStringLiteral("\r\nPrinter_NowName=%1\r\n").arg(QString::fromLatin1(kPapers[n])));
     }},
};

class InfoFileBackup : public ::testing::TestWithParam<BackupCase> {};

TEST_P(InfoFileBackup, EachSaveKeepsTheContentBeforeAsTheBackupAndNothingElse) {
    const BackupCase& c = GetParam();
    Saving saving;
    ASSERT_TRUE(saving.dir.isValid());
    const QString file = saving.path(QString::fromUtf8(c.file));
    const QString backup = saving.path(QString::fromUtf8(c.backup));
    QStringList folder{QString::fromUtf8(c.backup), QString::fromUtf8(c.file)};
    folder.sort();
    auto entries = [&saving] {
        QStringList names =
            QDir(saving.dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };

    c.save(saving, 1);
    EXPECT_TRUE(c.holds(file, 1)) << "the first save";
    EXPECT_FALSE(QFile::exists(backup)) << "no backup of a file that was not there";
    EXPECT_EQ(entries(), QStringList{QString::fromUtf8(c.file)});

    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(::testing::Message() << "save " << n);
        c.save(saving, n);
        EXPECT_TRUE(c.holds(file, n)) << "the new content";
        EXPECT_TRUE(c.holds(backup, n - 1)) << "the content before, as the backup";
        EXPECT_EQ(entries(), folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, InfoFileBackup, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BackupCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vex
