#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vex {

// What a print job is, as colord's qualifiers for a printer's profiles
// ("ColorModel.MediaType.Resolution", wildcards "*"), most exact first:
// the colour model CUPS names for the job's colour mode ("color": RGB and
// CMYK, "monochrome": Gray), the media type when known, the resolution in
// dpi when known (0: not known).
QStringList colordQualifiers(const QString& colorMode, const QString& mediaType, int resolution);

// The profile file colord keeps for print queue `queue` (CUPS registers
// each queue as device "cups-<queue>") that best fits `qualifiers`: the
// first qualifier whose profile has a file that exists. Nothing when colord
// does not answer, knows no such device, or has only the placeholder
// profiles CUPS registers without a file. `busAddress`: the D-Bus address
// to ask; empty for the system bus, where colord lives. Without Qt D-Bus
// in the build, always nothing.
std::optional<QString> colordPrinterProfile(const QString& queue, const QStringList& qualifiers,
                                            const QString& busAddress = {});

// Whether this build asks colord at all.
bool colordAvailable();

}  // namespace vex
