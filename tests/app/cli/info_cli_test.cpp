/*
 * Tests the --info command at three levels: the parsing of its arguments, a direct call of
 * writeInfoFileCommand on a fake platform, and a run of the built program as a separate process.
 * The fake gives known printers and a known screen, so exact lines can be compared. The real
 * program runs on whatever the system has, so there the checks cover the exit code, the encoding
 * and the fixed start and end of the text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "app/cli/cli_sheet.h"
#include "app/cli/info_cli.h"
#include "app/command_line.h"
#include "platform/app_context.h"
#include "files/text_file.h"
#include "support/fake_platform.h"
#include "support/program_arguments.h"
#include "support/read_only_folder.h"

namespace vex {
namespace {

using test::arguments;

// A file that cannot be opened gives empty bytes, so a later check for the byte order mark fails
// instead of reading garbage.
QByteArray bytesOf(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InfoCommandLine, InfoIsAnActionOfItsOwn) {
    const CommandLine line(arguments({"--info", "report one.inf", "--printer", "PDF"}));
    EXPECT_EQ(line.action(), CommandLine::Action::Info);
    EXPECT_EQ(line.infoFile(), QStringLiteral("report one.inf"));
    EXPECT_EQ(line.printer(), QStringLiteral("PDF"));

    // A missing or empty file name is refused, and so is --info beside another action or a sheet.
    for (const auto& bad :
         {arguments({"--info"}), arguments({"--info", ""}), arguments({"--info", "a", "--print"}),
          arguments({"--info", "a", "--export", "a.png"}),
          arguments({"--info", "a", "--sheet", "colours"})}) {
        EXPECT_THROW(CommandLine{bad}, UsageError) << bad.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(InfoCommandLine, WritesTheFileOfThePrinterAndScreenWithItsBackup) {
    test::FakePlatform fake;
    fake.printer.SetPrinterIndex(-1);
    AppContext context(fake.platform());
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("情報 'one'.inf"));
    writeInfoFileCommand(context, name);
    // The list changes between the two writes so that the new file and its backup can be told
    // apart. Names count from 0, so Printer_Names2 is the third, after the two the fake starts
    // with.
    fake.printer.printers << QStringLiteral("Added Later");
    writeInfoFileCommand(context, name);

    const QStringList lines = readTextFileLines(name);
    EXPECT_TRUE(bytesOf(name).startsWith("\xFF\xFE"));
    EXPECT_EQ(lines.first(), QStringLiteral("[System]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Filename=") + name));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_Names2=Added Later")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_Paper=A4 210x297")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Display_Width=1920")));
    // The backup keeps the base name with .$$$ in place of .inf, and must not show the printer
    // added after the first write.
    EXPECT_FALSE(readTextFileLines(dir.filePath(QStringLiteral("情報 'one'.$$$")))
                     .contains(QStringLiteral("Printer_Names2=Added Later")));
}

// The program itself, on the real printer object and screen.
TEST(InfoCommandLine, TheProgramWritesTheFileAndExits) {
    QTemporaryDir dir;
    // Spaces, quotes and Japanese characters reach the program as one argument, because QProcess
    // takes a list and no shell splits it.
    const QString name = dir.filePath(QStringLiteral("my \"report\" 情報"));
    QProcess program;
    program.start(QStringLiteral(VEXMIRA_BINARY), {QStringLiteral("--info"), name});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QByteArray bytes = bytesOf(name);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    // The bytes FF FE mark little-endian UTF-16; mid(2) drops them, so the text begins at
    // [System].
    const QString text = decoder.decode(bytes.mid(2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[System]\r\nProgram=vexmira\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("[EndOfFile]\r\nProgramName=Vexmira\r\n\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nPrinter_Names0=")));

    test::ReadOnlyFolder folder;
    // Without a read-only folder the test ends here, with only the successful run checked.
    if (folder.path().isEmpty()) return;
    // The same QProcess can start again because the first run has finished.
    program.start(QStringLiteral(VEXMIRA_BINARY),
                  {QStringLiteral("--info"), folder.path() + QStringLiteral("/x.inf")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("x.inf")));
}

}  // namespace
}  // namespace vex
