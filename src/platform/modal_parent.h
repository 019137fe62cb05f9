#pragma once

class QWidget;

namespace vex {

// The parent for a modal box the program opens now: the window that stays
// above all others while it shows (the progress dialog of a running print),
// otherwise `requested`. A box parented elsewhere would open behind that
// window, where the user can neither see nor answer it; as its child it
// opens above it and takes the focus.
QWidget* modalParent(QWidget* requested);

}  // namespace vex
