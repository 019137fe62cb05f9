#pragma once

#include <QString>

namespace vex {

// The Japanese names shown for IPP's colour mode and quality keywords; an
// unknown keyword is shown as it is.
QString colorModeName(const QString& mode);
QString qualityName(const QString& quality);

}  // namespace vex
