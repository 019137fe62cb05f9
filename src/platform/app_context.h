#pragma once

#include <functional>
#include <memory>

class QWidget;

#include "platform/platform.h"
#include "platform/progress_view.h"

namespace vex {

class ColourProof;
struct PrinterProfile;

// What the main window shares with its pages: the platform services, the
// two menu switches (read afresh at every drawing), the cancel request of a
// running print job, and the toolbar's paper caption.
struct AppContext {
    explicit AppContext(Platform services) : platform(services) {}

    Platform platform;
    // `MdelphiOn` checked: sheets draw identifier names.
    std::function<bool()> identifierNames = [] { return true; };
    // `MprinterInfoOn` checked: the print-area sheet draws its printer texts.
    std::function<bool()> printerInfo = [] { return true; };
    // The proof the screen's sheets are drawn through, or none for the raw
    // colours (the proof view switch); the window keeps it.
    std::function<ColourProof*()> colourProof = [] { return nullptr; };
    // The printer profile that proof is made with, and where it came from;
    // none while the proof view is off.
    std::function<const PrinterProfile*()> proofProfile = [] { return nullptr; };
    // The gamut-mark switch: proofed sheets mark the colours the printer
    // cannot reproduce.
    std::function<bool()> gamutMarks = [] { return false; };
    // `can`: set by the progress dialog's cancel button.
    bool can = false;
    // `UpdatePaperCaption` of the main window.
    std::function<void()> updatePaperCaption = [] {};
    // Called after a command changed the printer: the window's title, its
    // menu-bar printer item and the paper caption name the printer and
    // paper the next print uses.
    std::function<void()> printerChanged = [] {};
    // Creates the progress view of a print job (the window's progress
    // dialog); none means the job shows no progress.
    std::function<std::unique_ptr<ProgressView>()> createProgressView;
    // The main window, as parent of dialogs.
    QWidget* window = nullptr;

    Printer& printer() const { return platform.printer; }
    Screen& screen() const { return platform.screen; }
    Dialogs& dialogs() const { return platform.dialogs; }
    Shell& shell() const { return platform.shell; }
};

}  // namespace vex
