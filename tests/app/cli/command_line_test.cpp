#include <gtest/gtest.h>


#include <QFile>
#include <QImage>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "platform/sentences.h"
#include "support/cups_admin.h"
#include "support/environment_guard.h"
#include "support/print_queue_output.h"
#include "support/cli_sheet_test.h"
#include "support/program_run.h"
#include "support/sentence_faults.h"

namespace vex {
namespace {

QStringList arguments(const QStringList& items) { return QStringList{QStringLiteral("vexmira")} + items; }

TEST(CommandLine, NoOptionStartsTheWindow) {
    const CommandLine line(arguments({}));
    EXPECT_EQ(line.action(), CommandLine::Action::None);
}

TEST(CommandLine, DefaultsOfAnExport) {
    const CommandLine line(arguments({QStringLiteral("--export"), QStringLiteral("sheet.png")}));
    EXPECT_EQ(line.action(), CommandLine::Action::ExportPng);
    EXPECT_EQ(line.sheet().name, QStringLiteral("colours"));
    EXPECT_EQ(line.size(), QSize(950, 623));
    EXPECT_TRUE(line.identifierNames());
    EXPECT_FALSE(line.printer());
    EXPECT_FALSE(line.paper());
    EXPECT_FALSE(line.orientation());
}

TEST(CommandLine, EveryOptionIsRead) {
    const CommandLine pdf(arguments({"--export", "Sheet.PDF", "--paper", "A4", "--orientation", "landscape",
                                     "--identifiers", "off", "--sheet", "colours", "--printer", "PDF"}));
    EXPECT_EQ(pdf.action(), CommandLine::Action::ExportPdf);
    EXPECT_EQ(pdf.exportFile(), QStringLiteral("Sheet.PDF"));
    EXPECT_EQ(pdf.paper(), QStringLiteral("A4"));
    EXPECT_EQ(pdf.orientation(), Orientation::Landscape);
    EXPECT_FALSE(pdf.identifierNames());

    const CommandLine print(arguments({"--print", "--printer", "Office", "--orientation", "portrait"}));
    EXPECT_EQ(print.action(), CommandLine::Action::Print);
    EXPECT_EQ(print.printer(), QStringLiteral("Office"));
    EXPECT_EQ(print.orientation(), Orientation::Portrait);

    const CommandLine png(arguments({"--export=a.png", "--size=1920x1080"}));
    EXPECT_EQ(png.size(), QSize(1920, 1080));

    EXPECT_EQ(CommandLine(arguments({"--help"})).action(), CommandLine::Action::Help);
    EXPECT_EQ(CommandLine(arguments({"--version"})).action(), CommandLine::Action::Version);
}

TEST(CommandLine, BadOptionsAndValuesAreUsageErrors) {
    const QStringList cases[] = {
        {"--bogus"},
        {"--export"},                                  // missing value
        {"--export", "sheet.gif"},                     // neither .png nor .pdf
        {"--export", "a.png", "--print"},              // two actions
        {"--paper", "A4"},                             // setup without an action
        {"--sheet", "colours"},
        {"--sheet", "nosuch", "--print"},
        {"--export", "a.pdf", "--size", "100x100"},    // size is for pictures
        {"--export", "a.png", "--size", "0x100"},
        {"--export", "a.png", "--size", "100"},
        {"--export", "a.png", "--size", "20000x100"},
        {"--export", "a.png", "--size", "-5x100"},
        {"--print", "--orientation", "sideways"},
        {"--print", "--identifiers", "yes"},
        {"--export", "a.pdf", "--printer", "Office"},  // a PDF export prints on "PDF"
        {"--print", "stray"},
        {"--quit-after-first-paint", "--print"},       // the window's own option
        {"--quit-after-first-paint", "--sheet", "web"},
    };
    for (const QStringList& c : cases) {
        try {
            const CommandLine line(arguments(c));
            ADD_FAILURE() << "accepted: " << c.join(QLatin1Char(' ')).toStdString();
        } catch (const UsageError& error) {
            EXPECT_FALSE(error.message().isEmpty()) << c.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// An option given twice is named, whatever the second value: the program
// keeps neither silently.
TEST(CommandLine, AnOptionGivenTwiceIsAUsageErrorNamingIt) {
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"--export", "a.png", "--export", "b.png"}, "--export is given more than once"},
        {{"--print", "--printer", "A", "--printer", "B"}, "--printer is given more than once"},
        {{"--export", "a.png", "--proof", "generic", "--proof", "x.icc"}, "--proof is given more than once"},
        {{"--export", "a.png", "--sheet", "web", "--sheet", "web"}, "--sheet is given more than once"},
    };
    for (const auto& c : cases) {
        try {
            const CommandLine line(arguments(c.arguments));
            ADD_FAILURE() << "accepted: " << c.arguments.join(QLatin1Char(' ')).toStdString();
        } catch (const UsageError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.named)) << c.arguments.join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST(CommandLine, SheetsHaveDistinctNamesAndOptions) {
    QStringList names;
    QStringList options{QStringLiteral("help"), QStringLiteral("version"), QStringLiteral("sheet"),
                        QStringLiteral("export"), QStringLiteral("print")};
    for (const CliSheet& sheet : cliSheets()) {
        EXPECT_FALSE(names.contains(sheet.name)) << sheet.name.toStdString();
        names << sheet.name;
        EXPECT_TRUE(sheet.draw) << sheet.name.toStdString();
        EXPECT_TRUE(sheet.print) << sheet.name.toStdString();
        for (const QCommandLineOption& option : sheet.options) {
            for (const QString& name : option.names()) {
                EXPECT_FALSE(options.contains(name)) << name.toStdString();
                options << name;
            }
        }
    }
    EXPECT_EQ(names.value(0), QStringLiteral("colours"));
}

// --- the program itself ------------------------------------------------------

using test::ProgramRun;


// Runs the program as a user would on a machine with no display: no
// DISPLAY, no platform chosen. `noPrinter` also cuts it off from the print
// system, as on a machine without printers.
ProgramRun runVexmira(const QStringList& args, bool noPrinter, const QString& workDir) {
    return test::runCommandLine(args, workDir,
                                noPrinter ? test::PrintSystemReach::None : test::PrintSystemReach::Shared);
}

QStringList lines(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

class Program : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Pixels that are not white at the right of a picture of the sheet, where
// the colour identifier names stand (sheet x 900 to 1000).
int identifierColumnInk(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() * 9 / 10 + 1; x < image.width(); ++x) {
            ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(Program, PngExportWithoutDisplayOrPrinter) {
    const ProgramRun on = runVexmira({QStringLiteral("--export"), path("on.png")}, true, dir.path());
    ASSERT_EQ(on.status, 0) << on.err.toStdString();
    // One line says that the print system is gone and the PDF printer was
    // used in its place.
    const QStringList said = lines(on.err);
    ASSERT_EQ(said.size(), 1) << on.err.toStdString();
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("vexmira: 印刷システムに接続できません: "))) << on.err.toStdString();
    // One language on the line: the print system's reason is Japanese, and
    // so is the rest; each sentence ends once.
    EXPECT_TRUE(said.front().endsWith(QStringLiteral("。内蔵プリンタ「PDF」を使いました。"))) << on.err.toStdString();
    EXPECT_FALSE(said.front().contains(QStringLiteral("the built-in printer"))) << on.err.toStdString();
    const QImage image(path("on.png"));
    ASSERT_EQ(image.size(), QSize(950, 623));
    EXPECT_EQ(image.pixel(137, 80) & 0xFFFFFF, 0x000000u);  // the first swatch
    EXPECT_GT(identifierColumnInk(image), 0);

    const ProgramRun off = runVexmira({QStringLiteral("--export"), path("off.png"), QStringLiteral("--identifiers"),
                                QStringLiteral("off"), QStringLiteral("--size"), QStringLiteral("1200x800")},
                               true, dir.path());
    ASSERT_EQ(off.status, 0) << off.err.toStdString();
    const QImage small(path("off.png"));
    ASSERT_EQ(small.size(), QSize(1200, 800));
    EXPECT_EQ(identifierColumnInk(small), 0);
}

#ifdef Q_OS_UNIX
// Run as root, from cron or over a plain ssh login, with no session's
// runtime folder: the command says its own line and nothing of Qt's; the
// folder it made in Qt's place is its user's alone.
TEST_F(Program, ARunWithoutARuntimeFolderSaysOnlyItsOwnLine) {
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    const ProgramRun run = test::runProgram(QStringLiteral(VEXMIRA_BINARY),
                                            {QStringLiteral("--export"), path("x.png")}, env, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList said = lines(run.err);
    ASSERT_EQ(said.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(said.front().startsWith(QStringLiteral("vexmira: 印刷システムに接続できません: "))) << run.err.toStdString();
    EXPECT_EQ(test::sentenceFaults(said.front()), QStringList()) << run.err.toStdString();
    const QFileInfo runtime(dir.filePath(QStringLiteral("runtime-%1").arg(::geteuid())));
    ASSERT_TRUE(runtime.isDir()) << runtime.filePath().toStdString();
    EXPECT_EQ(runtime.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadOwner |
                                       QFile::WriteOwner | QFile::ExeOwner),
              QFile::Permissions());
}
#endif

TEST_F(Program, BadOptionIsOneLineAndStatusTwo) {
    for (const QStringList& args : {QStringList{QStringLiteral("--bogus")},
                                    QStringList{QStringLiteral("--export"), QStringLiteral("x.bmp")},
                                    QStringList{QStringLiteral("--export"), QStringLiteral("x.png"),
                                                QStringLiteral("--paper"), QStringLiteral("NoSuchPaper")},
                                    QStringList{QStringLiteral("--sheet"), QStringLiteral("gradation"),
                                                QStringLiteral("--count"), QStringLiteral("17"),
                                                QStringLiteral("--export"), QStringLiteral("x.png")},
                                    QStringList{QStringLiteral("--sheet"), QStringLiteral("gradation"),
                                                QStringLiteral("--start"), QStringLiteral("zz"),
                                                QStringLiteral("--export"), QStringLiteral("x.png")},
                                    QStringList{QStringLiteral("--sheet"), QStringLiteral("gradation"),
                                                QStringLiteral("--interval"), QStringLiteral("-1"),
                                                QStringLiteral("--export"), QStringLiteral("x.png")}}) {
        const ProgramRun run = runVexmira(args, true, dir.path());
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        const QStringList said = lines(run.err);
        ASSERT_EQ(said.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(said.front().startsWith(QStringLiteral("vexmira: "))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

TEST_F(Program, PrintWithoutAQueueSaysWhatIsNeeded) {
    // No print system: the only printer is the built-in PDF printer, which
    // has no file to write on --print. The message gives the system's
    // reason and the two ways out; nothing was begun.
    const ProgramRun refused = runVexmira({QStringLiteral("--print")}, true, dir.path());
    EXPECT_EQ(refused.status, 1);
    const QStringList said = lines(refused.err);
    ASSERT_EQ(said.size(), 2) << refused.err.toStdString();
    // The print system's own reason follows the socket it tried.
    const QString unreachable = QStringLiteral("印刷システムに接続できません: /nonexistent/cups.sock: ");
    EXPECT_TRUE(said[0].startsWith(unreachable)) << refused.err.toStdString();
    EXPECT_GT(said[0].size(), unreachable.size() + 2) << refused.err.toStdString();
    EXPECT_TRUE(said[1].contains(QStringLiteral("--printer with a CUPS queue"))) << refused.err.toStdString();
    EXPECT_TRUE(said[1].contains(QStringLiteral("--export FILE.pdf"))) << refused.err.toStdString();
}

TEST_F(Program, APrintSystemThatNeverAnswersIsSaidAndNotAskedAgain) {
    // It takes the connection and never answers: the queue list's time
    // limit passes, and a named queue is then neither looked for on the
    // network (which would ask it again and wait as long once more) nor
    // called unknown: the print system's silence, status 1.
    const ProgramRun named = test::runCommandLine(
        {QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("VexPDF")}, dir.path(),
        test::PrintSystemReach::Silent);
    EXPECT_EQ(named.status, 1) << named.err.toStdString();
    const QStringList said = lines(named.err);
    ASSERT_EQ(said.size(), 1) << named.err.toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral("VexPDF"))) << named.err.toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral("印刷システムが 15 秒以内に応答しませんでした")))
        << named.err.toStdString();
}

TEST_F(Program, UnknownPrinterIsABadValueOnlyWhenThePrintSystemAnswers) {
    // Unreachable: the name cannot be checked; the system's reason, status 1.
    const ProgramRun unreachable =
        runVexmira({QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("NoSuchQueue")}, true,
                   dir.path());
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("NoSuchQueue"))) << unreachable.err.toStdString();
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("/nonexistent/cups.sock: "))) << unreachable.err.toStdString();

    // The built-in PDF printer named for --print is a wrong command line
    // wherever it runs.
    const ProgramRun pdf =
        runVexmira({QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("PDF")}, true, dir.path());
    EXPECT_EQ(pdf.status, 2);
    EXPECT_TRUE(pdf.err.contains(QStringLiteral("--export FILE.pdf"))) << pdf.err.toStdString();

    QString queues;
    if (!test::runCupsTool(QStringLiteral("lpstat"), {QStringLiteral("-p")}, &queues) ||
        !queues.contains(QStringLiteral("VexPDF")))
        return test::printSystemMissing("no CUPS test queue VexPDF; run scripts/print-queue-up");
    // Reachable: a wrong name is a bad value, listing the printers there are.
    const ProgramRun unknown =
        runVexmira({QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("NoSuchQueue")}, false,
                   dir.path());
    EXPECT_EQ(unknown.status, 2);
    ASSERT_EQ(lines(unknown.err).size(), 1) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("vexmira: no printer named 'NoSuchQueue'")))
        << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("VexPDF"))) << unknown.err.toStdString();
}

TEST_F(Program, PrintWithADefaultThatDoesNotExistSaysWhy) {
    QString queues;
    if (!test::runCupsTool(QStringLiteral("lpstat"), {QStringLiteral("-p")}, &queues) ||
        !queues.contains(QStringLiteral("VexPDF")))
        return test::printSystemMissing("no CUPS test queue VexPDF; run scripts/print-queue-up");
    // The user's setting names a default printer that was removed: the
    // print system's own reason is given, not only that the PDF printer
    // cannot print; nothing is printed.
    const test::EnvironmentGuard lpdest("LPDEST", "VexRemovedDefault");
    const ProgramRun refused = runVexmira({QStringLiteral("--print")}, false, dir.path());
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    const QStringList said = lines(refused.err);
    ASSERT_EQ(said.size(), 1) << refused.err.toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral("no default print queue: "))) << refused.err.toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral("LPDEST"))) << refused.err.toStdString();
    EXPECT_TRUE(said.front().contains(QStringLiteral("--printer with a CUPS queue"))) << refused.err.toStdString();
    // An English line: the library's words, not the program's Japanese for them.
    EXPECT_FALSE(isJapanese(said.front())) << refused.err.toStdString();
}

TEST_F(Program, FailedActionGivesTheErrorReportAndStatusOne) {
    const ProgramRun unwritable =
        runVexmira({QStringLiteral("--export"), path("missing/sheet.png")}, true, dir.path());
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("に書き込めません"))) << unwritable.err.toStdString();
    EXPECT_TRUE(unwritable.err.trimmed().endsWith(QLatin1Char('.'))) << unwritable.err.toStdString();
}

TEST_F(Program, QuitAfterFirstPaintStartsTheWindowAndEnds) {
    // No display: the window paints offscreen; no print system: the
    // built-in PDF printer is chosen. The run ends by itself, with 0.
    const ProgramRun run = runVexmira({QStringLiteral("--quit-after-first-paint")}, true, dir.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
}

// A picture larger than the memory allows: one message with its size and
// status 1, not a painter warning for every drawing call.
TEST_F(Program, APictureThatCannotBeAllocatedIsOneMessage) {
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps its shadow memory past any address-space
    // limit; its own allocator refuses the picture instead, as malloc does,
    // and its note of that goes to a log of its own, not standard error.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=768:log_path=") +
                   path("asan"));
    const QString limit = QStringLiteral("exec \"$0\" \"$@\"");
#else
    const QString limit = QStringLiteral("ulimit -v 786432 && exec \"$0\" \"$@\"");
#endif
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(dir.path());
    // 1 GiB of pixels under an address space of 768 MiB.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), limit,
                 QStringLiteral(VEXMIRA_BINARY), QStringLiteral("--export"), path("big.png"),
                 QStringLiteral("--size"), QStringLiteral("16384x16384")});
    ASSERT_TRUE(shell.waitForFinished(120000));
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 1) << err.toStdString();
    const QStringList said = lines(err);
    ASSERT_EQ(said.size(), 1) << err.toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("画像を作れません（16384 × 16384 ピクセル）")))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(path("big.png")));
}

TEST_F(Program, HelpAndVersion) {
    const ProgramRun help = runVexmira({QStringLiteral("--help")}, true, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--export")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("colours"));
    const ProgramRun version = runVexmira({QStringLiteral("--version")}, true, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.trimmed(), QByteArray("Vexmira " VEXMIRA_VERSION));
}

TEST_F(Program, PrintOnTheDefaultQueueShowsProgress) {
    // Needs the test print queue; the page that arrives is checked by the
    // printing tests, here only what the command line says.
    QString defaultPrinter;
    const bool haveQueue =
        test::runCupsTool(QStringLiteral("lpstat"), {QStringLiteral("-d")}, &defaultPrinter) &&
        defaultPrinter.contains(QStringLiteral("VexPDF"));
    if (!haveQueue)
        return test::printSystemMissing(
            "no CUPS test queue VexPDF as the default printer; run scripts/print-queue-up");
    const ProgramRun run = runVexmira({QStringLiteral("--print")}, false, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList said = lines(run.err);
    ASSERT_EQ(said.size(), 17) << run.err.toStdString();
    EXPECT_EQ(said.front(), QStringLiteral("色見本の印刷"));
    EXPECT_EQ(said.at(1), QStringLiteral("  6% 1 / 16 色"));
    EXPECT_EQ(said.back(), QStringLiteral("100% 16 / 16 色"));
}

}  // namespace
}  // namespace vex
