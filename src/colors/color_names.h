#pragma once

#include <string>

#include "colors/tcolor.h"

namespace vex {

// The colour's identifier name ("clNavy", "clWindow", "clNone") when the
// identifier table holds its value, otherwise "$" and its 32 bits as eight
// upper-case hexadecimal digits ("$000100FE").
std::string ColorToString(TColor color);

// Number of value/name pairs in the identifier table.
int identifierTableSize();

}  // namespace vex
