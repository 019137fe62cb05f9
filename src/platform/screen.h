#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vex {

// What the program knows of the screen.
class Screen {
public:
    virtual ~Screen() = default;
    // Logical dots per inch, as read once at program start.
    virtual int PixelsPerInch() const = 0;
    // The primary screen's size in pixels.
    virtual QSize size() const = 0;
    // The desktop work area: the screen minus task bars and panels.
    virtual QRect workArea() const = 0;
    // The font families available on the screen.
    virtual QStringList Fonts() const = 0;
    // The face name of the icon-title font.
    virtual QString iconFontName() const = 0;
};

}  // namespace vex
