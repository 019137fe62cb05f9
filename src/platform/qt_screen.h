#pragma once

#include <functional>
#include <optional>

#include "platform/screen.h"

namespace vex {

// Reads a profile file that the desktop names, with at most `maxBytes`;
// empty when it cannot. The program sets its reader of regular files at
// start-up (the file functions sit above this layer); until then a profile
// published only as a file counts as none.
using ScreenProfileFileReader = std::function<QByteArray(const QString& file, qint64 maxBytes)>;
void setScreenProfileFileReader(ScreenProfileFileReader reader);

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
