#pragma once

namespace vex {

// The program block: sets up the application object, creates the main
// window and runs the message loop. Returns the process's exit status.
int runProgram(int argc, char* argv[]);

// Prepares the application object once it exists: title, resources, font
// substitutions. The tests call it too.
void initApplication();

// Installs Qt's own Japanese translations (qtbase_ja.qm from Qt's
// translations folder) for the window, whatever the locale. False when they
// are not installed.
bool loadQtTranslations();

}  // namespace vex
