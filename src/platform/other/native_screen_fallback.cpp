/*
 * Reports no native size for any screen.
 */
#include "platform/native_screen.h"

namespace vex {

std::optional<QSize> nativeScreenSize(const QScreen&) { return std::nullopt; }

}  // namespace vex
