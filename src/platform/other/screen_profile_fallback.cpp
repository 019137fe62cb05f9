#include "platform/screen_profile.h"

namespace vex {

// No published profile is read on this system: the screen is taken as sRGB.
PublishedScreenProfile publishedScreenProfile(const QScreen&) { return {}; }

}  // namespace vex
