#pragma once

// What several benchmark programs share: the screen box every sheet is drawn
// into, and a program context whose printer is the built-in PDF printer
// writing into a temporary folder.
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "app/cli/console_dialogs.h"
#include "platform/app_context.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "printing/system_printer.h"

class QWidget;

namespace vex {

// A full-HD screen box.
inline const QSize kScreenBox(1920, 1080);

// Console dialogs that accept the printer setup as it stands, as a user
// pressing OK would; every other choice comes back cancelled.
class AcceptingDialogs : public ConsoleDialogs {
  public:
    bool printerSetup(Printer&, QWidget*) override { return true; }
};

// The printer, screen, dialogs and shell of the program with the built-in
// PDF printer chosen; every print job writes (and overwrites) one file.
class PdfPrinterContext {
  public:
    PdfPrinterContext();

    AppContext& context() { return context_; }
    // The size of the last PDF written, for a counter beside the time.
    double pdfBytes() const;
    // A file name in the temporary folder, removed with the context.
    QString filePath(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
    QString pdf_;
    SystemPrinter printer_;
    QtScreen screen_;
    AcceptingDialogs dialogs_;
    QtShell shell_;
    AppContext context_;
};

// Shows the top-level widget and runs the event loop until a paint event
// of its first frame has been delivered (the frame is painted as a whole
// before the loop returns). False when no paint came within ten seconds.
bool showUntilPainted(QWidget& window);

}  // namespace vex
