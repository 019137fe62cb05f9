#pragma once

#include <QString>
#include <QUrl>

namespace vex {

class Shell;

// The maker's home page.
inline constexpr char kHomePageAddress[] = "https://orvane.example.com/vexmira/";

// The usage text, a bare name looked up in the current working folder.
QString usageTextName();

// The usage text in the working folder, as a file address.
QUrl usageTextUrl();

// Hand the usage text and the home page to the desktop; whether the desktop
// manages to open them is not looked at.
void openUsageText(Shell& shell);
void openHomePage(Shell& shell);

}  // namespace vex
