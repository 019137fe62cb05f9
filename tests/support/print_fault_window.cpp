/*
 * Drives the main window through its own actions, as a user would, and checks what a refused print
 * leaves behind. The window works on a real printer object, while the dialogs are scripted: they
 * supply the user's choices and record the errors shown. A TemporaryFilesFolder has to exist
 * before the print starts, so that the job's files land in it and expectRefusedPrintReported can
 * look for leftovers.
 */
#include "support/print_fault_window.h"

#include "app/pdf_output_prompt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QTabWidget>

#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "app/progress_dialog.h"

namespace vex::test {

namespace {

// Looks an action up by its object name and gives null when there is none. The callers use the
// result at once, so the names they pass must match those in the window.
QAction* action(const MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

PrintFaultWindow::PrintFaultWindow() {
    // The window does not exist yet at this point, so the prompt gets a function that looks it up
    // when a file is asked for.
    printer.setPdfOutputPrompt(pdfOutputPrompt(dialogs, [this]() -> QWidget* { return window.get(); }));
    window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
}

// Members are destroyed in reverse order, so the window goes before the printer, screen, dialogs
// and shell it was given.
PrintFaultWindow::~PrintFaultWindow() = default;

void PrintFaultWindow::choosePrinter(const QString& name) {
    // Runs when the setup command opens its scripted dialog. A name that is not in the list gives
    // index -1.
    dialogs.setupAction = [name](Printer& chosen) {
        chosen.SetPrinterIndex(static_cast<int>(chosen.Printers().indexOf(name)));
    };
    action(*window, "PrintSetup1")->trigger();
    // Cleared so that a later setup dialog does not repeat this choice.
    dialogs.setupAction = nullptr;
}

void PrintFaultWindow::turnTo(Orientation orientation) {
    // The button is pressed only when the orientation differs, as a press is expected to switch
    // between the two.
    if (printer.orientation() != orientation) action(*window, "ToolButton5")->trigger();
}

void PrintFaultWindow::print(PrintedSheet sheet) {
    QWidget* page = sheet == PrintedSheet::ColorSamples
                        ? static_cast<QWidget*>(window->colorSamplePage())
                        : static_cast<QWidget*>(window->printAreaPage());
    // Both sheets share one print action, so the wanted page must be current before it is
    // triggered.
    window->pageTabs()->setCurrentWidget(page);
    action(*window, "Print1")->trigger();
}

bool PrintFaultWindow::idle() const {
    return window->findChild<ProgressDialog*>() == nullptr && !printer.Printing();
}

TemporaryFilesFolder::TemporaryFilesFolder() {
    // qgetenv gives an empty value both for an unset and for an empty variable. This flag lets the
    // destructor tell them apart and restore the right one.
    hadSaved_ = qEnvironmentVariableIsSet("TMPDIR");
    saved_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir_.path().toLocal8Bit());
}

TemporaryFilesFolder::~TemporaryFilesFolder() {
    if (hadSaved_)
        qputenv("TMPDIR", saved_);
    else
        qunsetenv("TMPDIR");
}

QStringList TemporaryFilesFolder::files() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void expectRefusedPrintReported(const PrintFaultWindow& app, Orientation orientation,
                                const TemporaryFilesFolder& temporary) {
    // The lines below read the first error, so this check has to stop the function when there is
    // none. It returns from this function only, not from the calling test.
    ASSERT_EQ(app.dialogs.errors.size(), 1u);
    EXPECT_EQ(app.dialogs.errors.front().caption, QStringLiteral("Vexmira"));
    EXPECT_TRUE(
        app.dialogs.errors.front().text.startsWith(QStringLiteral("印刷できませんでした: ")))
        << app.dialogs.errors.front().text.toStdString();
    EXPECT_EQ(app.printer.lastJobId(), 0);
    EXPECT_EQ(app.printer.orientation(), orientation);
    EXPECT_TRUE(app.idle());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(temporary.files().isEmpty())
        << temporary.files().join(QLatin1Char(' ')).toStdString();
}

}  // namespace vex::test
