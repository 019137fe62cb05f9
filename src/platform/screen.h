#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vex {

// What the program knows of the screen.
//
// Qt works in logical pixels: a scaled screen (200 % on a hi-dpi output, or
// QT_SCALE_FACTOR) has more device pixels than its logical size says, and
// every window paints in logical pixels onto a backing store of device
// pixels. The screen's own facts are the device figures, as a program that
// declares itself DPI-aware reads them on Windows; what the program draws
// in is the logical resolution.
class Screen {
public:
    virtual ~Screen() = default;
    // Logical dots per inch, as read once at program start: the resolution
    // of the pixels windows and sheets paint in, which a scale does not
    // change (a sheet keeps its layout at any scale, only sharper).
    virtual int PixelsPerInch() const = 0;
    // Device pixels per logical pixel (2.0 at 200 %), as read once at
    // program start.
    virtual double devicePixelRatio() const = 0;
    // The primary screen's size in device pixels (2560 × 1600 for a
    // 1280 × 800 logical screen at 200 %).
    virtual QSize size() const = 0;
    // The desktop work area in logical pixels: the screen minus task bars
    // and panels.
    virtual QRect workArea() const = 0;
    // The font families available on the screen.
    virtual QStringList Fonts() const = 0;
    // The face name of the icon-title font.
    virtual QString iconFontName() const = 0;
    // Why no real screen could be opened (the offscreen platform stands in,
    // or there is no display); empty where the facts are the screen's own.
    virtual QString absenceReason() const = 0;
    // The screen's ICC colour profile as the desktop publishes it, whole;
    // empty when it publishes none.
    virtual QByteArray screenIccProfile() const = 0;
};

// The screen's effective pixels per inch: the logical resolution times the
// device pixel ratio (192 at 200 %, 144 at 150 %).
int effectivePixelsPerInch(const Screen& screen);

// The scale as a percentage, rounded to whole per cent: "200%".
QString scaleText(const Screen& screen);

}  // namespace vex
