#pragma once

#include <QIcon>

namespace vex {

// The toolbar images of `ImageList1`, by index: 0 print, 1 paper,
// 2 orientation, 3 save, 4 help, 5 exit, 6 colour proof: the SVG pictures in
// resources/icons, drawn at 20 × 20 pixels when the program is built.
QIcon toolbarIcon(int index);
// The program's icon, drawn at 16, 32, 48 and 64 pixels when the program is
// built.
QIcon programIcon();

}  // namespace vex
