#pragma once

#include <QByteArray>
#include <QString>

namespace vex {

// The description an ICC profile gives of itself (its 'desc' tag: the ASCII
// text of a version 2 profile, the English or else the first text of a
// version 4 one); empty when the bytes are no profile or it has none. Reads
// only what the profile's own sizes allow.
QString iccProfileDescription(const QByteArray& profile);

// What the information page shows of the screen's colour profile: its
// description, "なし（sRGB とみなします）" when the desktop publishes none, and a
// note when the published bytes describe nothing.
QString screenProfileText(const QByteArray& profile);

}  // namespace vex
