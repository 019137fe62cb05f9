#pragma once

#include <functional>

class QWidget;

#include "platform/platform.h"

namespace vex {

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
    // `can`: set by the progress dialog's cancel button.
    bool can = false;
    // `UpdatePaperCaption` of the main window.
    std::function<void()> updatePaperCaption = [] {};
    // The main window, as parent of dialogs.
    QWidget* window = nullptr;

    Printer& printer() const { return platform.printer; }
    Screen& screen() const { return platform.screen; }
    Dialogs& dialogs() const { return platform.dialogs; }
    Shell& shell() const { return platform.shell; }
};

}  // namespace vex
