#pragma once

#include <QByteArray>
#include <QString>

namespace vex::test {

// ICC profiles made with LittleCMS for the proof tests.
// LittleCMS's built-in sRGB profile, of the display class.
QByteArray sRgbProfileBytes();
// The same profile relabelled as the output (printer) class, so that it
// passes as a printer whose gamut is exactly sRGB.
QByteArray sRgbPrinterProfileBytes();
// sRGB relabelled as an input (scanner or camera) profile.
QByteArray sRgbInputProfileBytes();

// Ghostscript's generic CMYK profile, or empty when it is not installed:
// then the caller skips, or fails when VEXMIRA_REQUIRE_CUPS=1 asks for the
// full set-up that .ci/run installs (libgs-common with the print system).
QByteArray genericCmykBytes();
bool genericCmykRequired();

}  // namespace vex::test
