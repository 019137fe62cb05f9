#pragma once

#include "platform/screen.h"

namespace vex {

// The screen facts read from Qt's primary screen and font database.
class QtScreen : public Screen {
public:
    QtScreen();
    int PixelsPerInch() const override { return pixelsPerInch_; }
    QSize size() const override;
    QRect workArea() const override;
    QStringList Fonts() const override;
    QString iconFontName() const override;

private:
    int pixelsPerInch_;
};

}  // namespace vex
