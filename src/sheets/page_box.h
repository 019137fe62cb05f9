#pragma once

#include <QRect>
#include <QSize>

namespace vex {

// The page-shaped box of a screen sheet: placed at (10, 10) of its panel
// and sized to the proportions of the printer's page, fitted to the
// panel's height or width.
QRect fitPageBox(QSize panel, int pageWidth, int pageHeight);

}  // namespace vex
