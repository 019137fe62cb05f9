#pragma once

class QDialog;
class QWidget;

namespace vex {

// The window a box opens over: the one asked for, else the active window,
// else the program's main window; a box opened while the progress dialog
// (which stays on top) shows goes over that dialog (modalParent). A box
// with a transient parent is placed over it by the desktop (on Wayland only
// then: a client cannot place its windows itself) instead of at the
// screen's corner.
QWidget* dialogOwner(QWidget* requested);

// Readies a modal box before it is shown: application-modal, and once it
// shows it is raised and activated and `focus` takes the keyboard focus
// (the box's first control that takes it when null), so that what the user
// types goes to the box as soon as it opens.
void openWithFocus(QDialog& dialog, QWidget* focus = nullptr);

}  // namespace vex
