#pragma once

#include <optional>

#include "platform/screen.h"

namespace vex {

// The screen facts read from Qt's primary screen and font database.
class QtScreen : public Screen {
public:
    QtScreen();
    int PixelsPerInch() const override { return pixelsPerInch_; }
    double devicePixelRatio() const override { return devicePixelRatio_; }
    QSize size() const override;
    QRect workArea() const override;
    QStringList Fonts() const override;
    QString iconFontName() const override;
    QString absenceReason() const override { return absenceReason_; }
    QByteArray screenIccProfile() const override;

private:
    int pixelsPerInch_;
    double devicePixelRatio_;
    QString absenceReason_;
    // Read when first asked for: the desktop may take a moment to answer.
    mutable std::optional<QByteArray> iccProfile_;
};

// Whether Qt's platform of that name only stands in for a screen (its
// offscreen and minimal platforms invent one).
bool isStandInPlatform(const QString& platformName);

}  // namespace vex
