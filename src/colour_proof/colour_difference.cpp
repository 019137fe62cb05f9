/*
 * Measures the CIEDE2000 difference between two Lab colours through LittleCMS.
 */
#include "colour_proof/colour_difference.h"

namespace vex {

double colourDifference(const cmsCIELab& a, const cmsCIELab& b) {
    return cmsCIE2000DeltaE(&a, &b, 1.0, 1.0, 1.0);
}

}  // namespace vex
