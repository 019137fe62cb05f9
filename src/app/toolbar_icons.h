#pragma once

#include <QIcon>

namespace vex {

// The toolbar images of `ImageList1`, by index: 0 print, 1 paper,
// 2 orientation, 3 save, 4 help, 5 exit; drawn from the SVG pictures in the
// resources at 20 × 20 pixels.
QIcon toolbarIcon(int index);
// The program's icon.
QIcon programIcon();

}  // namespace vex
