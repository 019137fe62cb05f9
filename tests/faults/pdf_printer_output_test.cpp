#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "app/pages/color_samples.h"
#include "app/pages/print_area.h"
#include "files/program_folders.h"
#include "platform/app_context.h"
#include "platform/error_report.h"
#include "support/child_process.h"
#include "support/cups_admin.h"
#include "support/print_fault_window.h"

namespace vex {
namespace {

using test::PrintedSheet;

using test::SheetCase;

std::string caseName(const ::testing::TestParamInfo<SheetCase>& info) {
    return info.param.name;
}

// The window on the built-in PDF printer, which asks for its file when a
// job begins.
class PdfPrinterOutput : public ::testing::TestWithParam<SheetCase> {
  protected:
    void SetUp() override {
        app.choosePrinter(SystemPrinter::pdfPrinterName());
        app.turnTo(GetParam().orientation);
        ASSERT_TRUE(app.dialogs.errors.empty()) << app.dialogs.errors.front().text.toStdString();
    }

    void expectReportedAndIdle(const QString& textStart) {
        ASSERT_EQ(app.dialogs.errors.size(), 1u);
        EXPECT_EQ(app.dialogs.errors.front().caption, QStringLiteral("Vexmira"));
        EXPECT_TRUE(app.dialogs.errors.front().text.startsWith(textStart))
            << app.dialogs.errors.front().text.toStdString();
        EXPECT_EQ(app.printer.orientation(), GetParam().orientation);
        EXPECT_TRUE(app.idle());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(temporary.files().isEmpty())
            << temporary.files().join(QLatin1Char(' ')).toStdString();
    }

    // The program goes on: the next print with a file chosen writes it.
    void expectNextPrintWorks() {
        const QString pdf = out.filePath(QStringLiteral("next.pdf"));
        app.dialogs.saveNames.push_back(pdf);
        const std::size_t errors = app.dialogs.errors.size();
        app.print(GetParam().sheet);
        EXPECT_EQ(app.dialogs.errors.size(), errors);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        EXPECT_EQ(app.printer.orientation(), GetParam().orientation);
    }

    test::TemporaryFilesFolder temporary;
    QTemporaryDir out;
    test::PrintFaultWindow app;
};

// The prompt opens in the user's documents, never in the program's own
// folder, and then where the last printed file of the run went.
TEST_P(PdfPrinterOutput, ThePromptOpensInTheDocumentsThenWhereTheLastFileWent) {
    const QString pdf = out.filePath(QStringLiteral("first.pdf"));
    app.dialogs.saveNames.push_back(pdf);
    app.print(GetParam().sheet);
    ASSERT_EQ(app.dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(app.dialogs.fileDialogs[0].initialDir, documentsFolder());
    EXPECT_NE(app.dialogs.fileDialogs[0].initialDir, QCoreApplication::applicationDirPath());
    app.dialogs.saveNames.push_back(out.filePath(QStringLiteral("second.pdf")));
    app.print(GetParam().sheet);
    ASSERT_EQ(app.dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(app.dialogs.fileDialogs[1].initialDir, QFileInfo(pdf).absolutePath());
}

TEST_P(PdfPrinterOutput, CancelledFilePromptIsReportedAndWritesNothing) {
    app.dialogs.saveNames.push_back(std::nullopt);
    app.print(GetParam().sheet);
    EXPECT_EQ(app.dialogs.fileDialogs.size(), 1u);
    expectReportedAndIdle(
        QStringLiteral("出力ファイルが選ばれなかったため、印刷を開始できません."));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    expectNextPrintWorks();
}

#ifdef Q_OS_UNIX

// The print runs in a child process as an unprivileged user, so that the
// folder's permissions bind also when the tests run as the super-user. A
// forked child cannot paint widgets (the painting threads of the parent do
// not exist there), so it runs the sheet's print routine under the
// standard error report, as the window's print command does, on the
// printer the window uses.
TEST_P(PdfPrinterOutput, UnwritableFolderIsReportedAndKeepsTheEarlierFile) {
    ASSERT_TRUE(out.isValid());
    const QDir root(out.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("locked")) && root.mkdir(QStringLiteral("open")));
    const QString sheet = root.filePath(QStringLiteral("locked/sheet.pdf"));
    const QString next = root.filePath(QStringLiteral("open/next.pdf"));
    const QByteArray earlier("%PDF-1.4 the earlier sheet\n");
    {
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    for (const QString& folder :
         {out.path(), temporary.path(), root.filePath(QStringLiteral("open"))}) {
        QFile::setPermissions(folder, test::kOpenToAll);
    }
    QFile::setPermissions(root.filePath(QStringLiteral("locked")), test::kReadOnlyForAll);

    test::ChildConditions unprivileged;
    unprivileged.unprivileged = true;
    const test::ChildOutcome outcome = test::runInChild(unprivileged, [&] {
        AppContext context(Platform{app.printer, app.screen, app.dialogs, app.shell});
        const auto print = [&] {
            runGuarded(app.dialogs, nullptr, [&] {
                if (GetParam().sheet == PrintedSheet::ColorSamples)
                    printColorSamples(context);
                else
                    printPrintArea(context);
            });
        };
        app.dialogs.saveNames.push_back(sheet);
        print();
        QStringList errors;
        for (const auto& error : app.dialogs.errors) errors << error.caption << error.text;
        const bool kept = app.printer.orientation() == GetParam().orientation;
        const bool idle = app.idle() && QGuiApplication::overrideCursor() == nullptr;
        // The program goes on: the next print into a folder it may write.
        app.dialogs.saveNames.push_back(next);
        print();
        const int errorsLater =
            static_cast<int>(app.dialogs.errors.size()) - static_cast<int>(errors.size() / 2);
        QByteArray report;
        QDataStream stream(&report, QIODevice::WriteOnly);
        stream << errors << kept << idle << errorsLater;
        return report;
    });
    QFile::setPermissions(root.filePath(QStringLiteral("locked")), test::kOpenToAll);
    ASSERT_TRUE(outcome.exitedNormally) << "the window did not go on after the fault";

    QStringList errors;
    bool kept = false;
    bool idle = false;
    int errorsLater = -1;
    QDataStream stream(outcome.report);
    stream >> errors >> kept >> idle >> errorsLater;
    ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(errors[0], QStringLiteral("Vexmira"));
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("%1 に書き込めません: ").arg(sheet)))
        << errors[1].toStdString();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(idle);
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("locked")))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("sheet.pdf")});
    EXPECT_TRUE(temporary.files().isEmpty())
        << temporary.files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(errorsLater, 0);
    EXPECT_GT(QFileInfo(next).size(), 0);
}

#endif

INSTANTIATE_TEST_SUITE_P(Sheets, PdfPrinterOutput, ::testing::ValuesIn(test::kFaultSheets),
                         caseName);

#ifdef Q_OS_UNIX

// The command line's PDF export (the built-in PDF printer) into a folder the
// user may not write, which already holds the file: status 1, the error
// report's text, and the earlier file as it was. The super-user, for whom
// permissions do not bind, runs the program as the unprivileged user
// "nobody" with the folder its own.
TEST(PdfPrinterOutputFolder, CommandLineExportIntoAReadOnlyFolderKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    const QByteArray earlier("%PDF-1.4 the earlier sheet\n");
    {
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    const bool superUser = geteuid() == 0;
    const QString setpriv = test::cupsToolPath(QStringLiteral("setpriv"));
    if (superUser && setpriv.isEmpty())
        GTEST_SKIP() << "setpriv (util-linux) is needed to drop privileges";
    // The owner may not write either: for the super-user the program runs
    // as another user.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), test::kReadOnlyForAll));
    QFile::setPermissions(
        sheet, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    QString program = QStringLiteral(VEXMIRA_BINARY);
    QStringList arguments{QStringLiteral("--export"), sheet};
    if (superUser) {
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), program} +
                    arguments;
        program = setpriv;
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Somewhere the unprivileged user may keep its caches.
    QTemporaryDir home;
    QFile::setPermissions(home.path(), test::kOpenToAll);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), home.path());
    run.setProcessEnvironment(env);
    run.start(program, arguments);
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString said = QString::fromUtf8(run.readAllStandardError());
    QFile::setPermissions(dir.path(), test::kReadOnlyForAll | QFile::WriteOwner);

    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("%1 に書き込めません: ").arg(sheet)))
        << said.toStdString();
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"sheet.pdf"});
    // Nor does the job's own file stay behind.
    EXPECT_TRUE(
        QDir(home.path()).entryList({QStringLiteral("vexmira-job-*")}, QDir::Files).isEmpty());
}

#endif

}  // namespace
}  // namespace vex
