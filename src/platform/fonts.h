#pragma once

#include <QString>

namespace vex {

// Makes the Japanese Windows face names that the sheets and forms ask for
// draw with the IPA gothic faces: "ＭＳ ゴシック" with IPAGothic (fixed
// pitch) and "ＭＳ Ｐゴシック" with IPAPGothic (proportional), in their
// full-width and ASCII spellings. Call once after the application object
// exists.
void installFontSubstitutions();

// The installed face that draws `face`: the face itself when the system has
// it, else the first of its substitutes that the system has, else `face`.
// Fonts are made with this name so that Qt does not first look for a face
// the system lacks: each miss costs a fontconfig sort of every installed
// font per script, a tenth of a sheet's export.
QString installedFace(const QString& face);

// True when the system offers at least one face that draws Japanese. Without
// one every caption and sheet text would come out as empty boxes.
bool hasJapaneseFace();

// The message shown instead when there is none; in English, which any face
// draws.
QString noJapaneseFaceMessage();

}  // namespace vex
