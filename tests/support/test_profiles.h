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

// A small CMYK printer profile of tables (grid 9), written by LittleCMS:
// plain ink arithmetic from and to sRGB, black generated from grey.
QByteArray smallCmykPrinterProfileBytes();
// A small RGB printer profile of tables whose intents print differently:
// perceptual as sRGB, relative colorimetric a little darker, saturation
// a little lighter, and a paper of a warm tint (its media white point), so
// that absolute colorimetric differs from relative too.
QByteArray fourIntentPrinterProfileBytes();
// An RGB printer profile of matrices and curves (sRGB's) on a paper of a
// warm tint: an absolute proof must clip at the printer's white.
QByteArray tintedMatrixPrinterProfileBytes();
// `profile` with the colour space of its header replaced by `space` (four
// bytes at offset 16), its tables left as they are.
QByteArray withHeaderColourSpace(QByteArray profile, const char (&space)[5]);

// Ghostscript's generic CMYK profile, or empty when it is not installed:
// then the caller skips, or fails when VEXMIRA_REQUIRE_CUPS=1 asks for the
// full set-up that .ci/run installs (libgs-common with the print system).
QByteArray genericCmykBytes();
bool genericCmykRequired();

}  // namespace vex::test
