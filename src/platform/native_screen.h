#pragma once

#include <QSize>
#include <optional>

class QScreen;

namespace vex {

// The screen's size in device pixels as the display system itself gives
// it, where Qt's logical size times the scale would be off by a rounding
// (a fractional QT_SCALE_FACTOR); nothing where it cannot be asked.
std::optional<QSize> nativeScreenSize(const QScreen& screen);

}  // namespace vex
