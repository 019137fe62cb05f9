#pragma once

namespace vex {

class Printer;
class Screen;
class Dialogs;
class Shell;

// The platform services the program runs against; the real ones in the
// program, fakes in the tests.
struct Platform {
    Printer& printer;
    Screen& screen;
    Dialogs& dialogs;
    Shell& shell;
};

}  // namespace vex
