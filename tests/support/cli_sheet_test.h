#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "platform/app_context.h"
#include "support/fake_platform.h"
#include "support/program_run.h"
#include "support/recording_canvas.h"

namespace vex {
class CommandLine;
}

namespace vex::test {

// How the program run by a test reaches the print system.
enum class PrintSystemReach {
    None,    // cut off (CUPS_SERVER names no socket), as on a machine without printers
    Shared,  // the print system this test process is pointed at
    Silent,  // one that takes the connection and never answers
};

// Runs the program as a user would from a script on a machine without a
// display: no DISPLAY, no platform chosen, a private runtime folder, in
// `workDir`.
ProgramRun runCommandLine(const QStringList& arguments, const QString& workDir,
                          PrintSystemReach reach = PrintSystemReach::None);

// The fixture of the command-line sheet tests: each sheet's routines on
// the fake platform (the printer unset, so the default one is chosen as
// the command line chooses it), and the program itself in a folder of the
// test's own.
class CliSheetTest : public ::testing::Test {
  protected:
    void SetUp() override { fake.printer.SetPrinterIndex(-1); }

    // --- the sheets' routines, in this process ---------------------------
    // The line's sheet drawn as its .png export draws it.
    QImage exportImage(const CommandLine& line);
    // Prints the line's sheet on the fake printer; its job (the last one).
    const FakePrinter::Job& printJob(const CommandLine& line);
    // The first text call of `job` that draws exactly `text`, or nullptr.
    static const RecordingCanvas::Call* findText(const FakePrinter::Job& job, const QString& text);
    // The texts drawn after the header line (the first text).
    static QStringList textsAfterHeader(const std::vector<RecordingCanvas::Call>& calls);

    // --- the program itself ------------------------------------------------
    QString path(const QString& name) const { return dir.filePath(name); }
    // Runs the program in the test's folder, cut off from the print system.
    ProgramRun run(const QStringList& arguments) const;
    // Runs the program with `arguments` and `--export <name>` (a .pdf in the
    // test's folder, named relative to it) and gives the first page
    // rasterised at `dpi`; a failed run or page fails the test (nothing then).
    std::optional<QImage> exportPdfPage(const QStringList& arguments, const QString& name, int dpi);

    FakePlatform fake;
    AppContext context{fake.platform()};
    QTemporaryDir dir;
};

}  // namespace vex::test
