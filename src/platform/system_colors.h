#pragma once

#include <QColor>

#include "colors/tcolor.h"

namespace vex {

// The colour a TColor stands for: its red, green and blue bytes, or for a
// system colour reference the display colour the platform reports for that
// element (taken from the application palette; black for an element the
// system does not know).
QColor toQColor(TColor color);

}  // namespace vex
