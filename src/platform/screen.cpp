/*
 * Turns logical resolution and scale into whole figures: 96 at 1.5 gives 144 and "150%".
 */
#include "platform/screen.h"

#include <cmath>

namespace vex {

int effectivePixelsPerInch(const Screen& screen) {
    return static_cast<int>(std::lround(screen.PixelsPerInch() * screen.devicePixelRatio()));
}

QString scaleText(const Screen& screen) {
    return QString::number(std::lround(screen.devicePixelRatio() * 100)) + QLatin1Char('%');
}

}  // namespace vex
