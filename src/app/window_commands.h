#pragma once

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;

namespace vex {

// What the window's menus, toolbar buttons and keys ask it to do.
enum class Command {
    Print,
    PrintSetup,
    Orientation,
    SaveInfo,
    ViewInfo,
    Exit,
    IdentifierNames,
    PrinterInfo,
    UsageHelp,
    HomePage,
    About,
    PrinterName,
    ProofView,
    GamutMarks,
    IntentPerceptual,
    IntentRelative,
    IntentSaturation,
    IntentAbsolute,
    BlackPointCompensation,
    ChoosePrinterProfile,
    ForgetPrinterProfile,
    NextPage,
    PreviousPage,
    // The help button shows its hint and does nothing when pressed.
    Nothing,
};

// The parts of the menus and toolbar whose state the window shows: the
// paper caption, the two switches of the settings menu and the printer's
// name on the menu bar.
struct WindowCommands {
    QToolButton* paperCaption = nullptr;
    QMenu* identifierNamesMenu = nullptr;
    QAction* identifierNamesOnItem = nullptr;
    QAction* identifierNamesOffItem = nullptr;
    QMenu* printerInfoMenu = nullptr;
    QAction* printerInfoOnItem = nullptr;
    QAction* printerInfoOffItem = nullptr;
    QAction* printerNameItem = nullptr;
    // The proof view's switches and its intents, in the order of
    // RenderingIntent.
    QAction* proofViewItem = nullptr;
    QAction* proofViewButton = nullptr;  // the toolbar's, down while the view is on
    QAction* gamutMarksItem = nullptr;
    QAction* intentItems[4] = {};
    QAction* blackPointItem = nullptr;
};

// Gives `window` its toolbar, menu bar, pop-up menu and page keys, as the
// tables in window_commands.cpp declare them: every item with its form name
// as object name, caption and mnemonic, shortcut, hint and help context.
// Each item, when triggered, calls `run` with its command.
WindowCommands buildWindowCommands(QMainWindow& window, const std::function<void(Command)>& run);

}  // namespace vex
