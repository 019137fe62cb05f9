/*
 * Supports the command-line sheet tests in two ways: by calling a sheet's drawing and printing
 * routines in this process, and by starting the built program as a separate one. The in-process
 * half works on the fixture's context and fake printer, whose recorded calls the text helpers go
 * through. The other half passes through runCommandLine, which prepares the environment;
 * exportPdfPage goes on from there to the finished PDF and its raster image.
 */
#include "support/cli_sheet_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#endif

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "platform/painter_canvas.h"
#include "support/pdf_raster.h"

namespace vex::test {

ProgramRun runCommandLine(const QStringList& arguments, const QString& workDir,
                          PrintSystemReach reach) {
    QProcessEnvironment env = environmentWithoutDisplay();
    // A private runtime folder keeps Qt from warning about a missing one.
    static QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Shared matches neither branch, so CUPS_SERVER stays as environmentWithoutDisplay left it.
    if (reach == PrintSystemReach::None)
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
#ifdef Q_OS_UNIX
    if (reach == PrintSystemReach::Silent) {
        // A socket whose connections wait in its backlog, never accepted
        // and never answered; open for the rest of the test run.
        static QTemporaryDir folder;
        static const QString socket = [] {
            const QString path = folder.filePath(QStringLiteral("silent.sock"));
            const QByteArray name = QFile::encodeName(path);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // The path needs room for its closing zero byte: in a sun_path of 108 bytes a name of
            // 107 fits, and the copy below then takes all 108.
            if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return QString();
            std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0)
                return QString();
            return path;
        }();
        env.insert(QStringLiteral("CUPS_SERVER"), socket);
    }
#endif
    return runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, workDir);
}

QImage CliSheetTest::exportImage(const CommandLine& line) {
    const CliSheet& sheet = line.sheet();
    // A sheet without a boxSize function is drawn at the line's own size.
    const QSize box =
        sheet.boxSize ? sheet.boxSize(context, line.parser(), line.size()) : line.size();
    ImageCanvas image(box);
    sheet.draw(context, line.parser(), image.canvas(), box);
    return image.finish();
}

const FakePrinter::Job& CliSheetTest::printJob(const CommandLine& line) {
    const std::size_t before = fake.printer.jobs.size();
    line.sheet().print(context, line.parser());
    EXPECT_EQ(fake.printer.jobs.size(), before + 1) << "the print made one job";
    // EXPECT_EQ does not leave the function, so a print that made no job still needs something to
    // return; it is static because the caller gets a reference to it.
    static const FakePrinter::Job none{};
    return fake.printer.jobs.size() > before ? fake.printer.jobs.back() : none;
}

const RecordingCanvas::Call* CliSheetTest::findText(const FakePrinter::Job& job,
                                                    const QString& text) {
    for (const auto& call : job.calls)
        if (call.kind == RecordingCanvas::Kind::Text && call.text == text) return &call;
    return nullptr;
}

QStringList CliSheetTest::textsAfterHeader(const std::vector<RecordingCanvas::Call>& calls) {
    QStringList texts;
    // Cleared by the first text call, whatever it says: texts A, B, C give B, C, and a lone text
    // gives an empty list.
    bool header = true;
    for (const auto& call : calls) {
        if (call.kind != RecordingCanvas::Kind::Text) continue;
        if (!header) texts << call.text;
        header = false;
    }
    return texts;
}

ProgramRun CliSheetTest::run(const QStringList& arguments) const {
    return runCommandLine(arguments, dir.path());
}

std::optional<QImage> CliSheetTest::exportPdfPage(const QStringList& arguments, const QString& name,
                                                  int dpi) {
    // The file named as given, relative to the working folder.
    const ProgramRun result = run(arguments + QStringList{QStringLiteral("--export"), name});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    // A failed run stops here, before the wait for a file that may never come. Error output with
    // status 0 also fails the test, but the page is still rasterised.
    if (result.status != 0) return std::nullopt;
    EXPECT_TRUE(waitForCompletePdf(path(name), 0)) << "no complete PDF in " << name.toStdString();
    std::optional<QImage> page = rasterisePdf(path(name), dpi);
    EXPECT_TRUE(page) << "cannot rasterise " << name.toStdString();
    return page;
}

}  // namespace vex::test
