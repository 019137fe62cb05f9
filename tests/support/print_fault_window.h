#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "app/main_window.h"
#include "printing/system_printer.h"
#include "support/fake_platform.h"

namespace vex::test {

// The sheet prints that run a progress job.
enum class PrintedSheet { ColorSamples, PrintArea };

// A sheet printed after the user chose an orientation, named for the test.
struct SheetCase {
    const char* name;
    PrintedSheet sheet;
    Orientation orientation;  // chosen by the user before the print
};

// Failure messages name the case.
inline void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

// The two print jobs with progress, each from the orientation the other
// does not force: colour samples from portrait, the print area in landscape.
inline const SheetCase kFaultSheets[] = {
    {"ColorSamplesFromPortrait", PrintedSheet::ColorSamples, Orientation::Portrait},
    {"PrintAreaInLandscape", PrintedSheet::PrintArea, Orientation::Landscape},
};

// The main window on the real printer object (whatever print system this
// process is pointed at when it is made), with the fake screen, scripted
// dialogs and shell. The built-in PDF printer asks the scripted dialogs
// for its file, as the program asks the user.
class PrintFaultWindow {
  public:
    PrintFaultWindow();
    ~PrintFaultWindow();

    // Chooses the printer through the File menu's printer setup command.
    void choosePrinter(const QString& name);
    // Sets the orientation through the toolbar's orientation button.
    void turnTo(Orientation orientation);
    // Activates the sheet's page and gives the print command of the menu.
    void print(PrintedSheet sheet);
    // True when the window shows no progress dialog and no job is open.
    bool idle() const;

    SystemPrinter printer;
    FakeScreen screen;
    ScriptedDialogs dialogs;
    FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

// A folder of its own for the temporary files of this process while it
// lives (TMPDIR), so a test can see what a failed job left behind.
class TemporaryFilesFolder {
  public:
    TemporaryFilesFolder();
    ~TemporaryFilesFolder();
    TemporaryFilesFolder(const TemporaryFilesFolder&) = delete;
    TemporaryFilesFolder& operator=(const TemporaryFilesFolder&) = delete;

    QString path() const { return dir_.path(); }
    // The files in it now.
    QStringList files() const;

  private:
    QTemporaryDir dir_;
    QByteArray saved_;
    bool hadSaved_ = false;
};

// The checks after a print the print system refused: one standard error
// report "印刷できませんでした: …", no job, the orientation as the user
// left it, no progress dialog or open job, the normal cursor, and no job
// file left in the temporary folder.
void expectRefusedPrintReported(const PrintFaultWindow& app, Orientation orientation,
                                const TemporaryFilesFolder& temporary);

}  // namespace vex::test
