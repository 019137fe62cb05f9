#pragma once

namespace vex {

// Makes the Japanese Windows face names that the sheets and forms ask for
// draw with the IPA gothic faces: "ＭＳ ゴシック" with IPAGothic (fixed
// pitch) and "ＭＳ Ｐゴシック" with IPAPGothic (proportional), in their
// full-width and ASCII spellings. Call once after the application object
// exists.
void installFontSubstitutions();

}  // namespace vex
