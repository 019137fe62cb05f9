#pragma once

#include <lcms2.h>

#include <QString>
#include <optional>

namespace vex {

// How a profile takes part in a transform: as the colours' destination
// (its B-to-A tables or inverted matrix), as their source (its A-to-B
// tables or matrix), or both ways, as a printer's profile does in a proof.
enum class ProfileUse { Output, Input, Both };

// Why LittleCMS cannot safely use `profile` so; nothing when it can.
// LittleCMS builds a transform from the header's colour space and then
// runs the profile's tables: a header that says RGB on a profile whose
// tables give four inks makes it write past the end of the colour it was
// given. So the colour space must be a device space LittleCMS knows, and
// every table the profile holds must take and give the channels the header
// and the connection space say; a profile without tables for a direction
// needs a matrix and curves, which only RGB and grey have.
std::optional<QString> profileTablesProblem(cmsHPROFILE profile, ProfileUse use);

// A four-byte signature of a profile (a colour space, a class, a tag) as
// text, trimmed; a byte that is no printable ASCII character shows as "?".
QString signatureText(cmsUInt32Number signature);

// The channels of a device colour space LittleCMS can carry colours of
// (grey, RGB, CMY, CMYK and 2 to 15 inks); 0 for any other space.
int deviceChannels(cmsColorSpaceSignature space);

// The largest value of one channel of that space as a floating-point
// colour: 100 for inks (per cent), 1 for grey and RGB.
double deviceChannelMaximum(cmsColorSpaceSignature space);

// The floating-point (double) pixel format of that space.
cmsUInt32Number deviceFormat(cmsColorSpaceSignature space);

}  // namespace vex
