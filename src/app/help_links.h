#pragma once

#include <QString>
#include <QUrl>

namespace vex {

class Shell;

// The maker's home page.
inline constexpr char kHomePageAddress[] = "https://orvane.example.com/vexmira/";

// The usage text, a bare name looked up in the current working folder.
QString usageTextName();

// The usage text as a file address: the one in the working folder, else the
// one beside the program, else the one installed with it (share/vexmira
// beside the program's bin folder), so that a program started from a
// terminal anywhere still finds its usage text. When none exists, the name
// in the working folder, as before.
QUrl usageTextUrl(const QString& workingFolder, const QString& programFolder);
QUrl usageTextUrl();

// Hand the usage text and the home page to the desktop; whether the desktop
// manages to open them is not looked at.
void openUsageText(Shell& shell);
void openHomePage(Shell& shell);

}  // namespace vex
