#pragma once

#include <lcms2.h>

namespace vex {

// The colour difference every ΔE of the proof is: CIEDE2000 with the
// parametric factors 1 (kL = kC = kH = 1), between two CIELAB colours of
// the same white.
double colourDifference(const cmsCIELab& a, const cmsCIELab& b);

}  // namespace vex
