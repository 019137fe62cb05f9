#pragma once

class QWidget;

namespace vex {

// Sets the Tab order of the controls inside `panel` to reading order: rows
// from top to bottom, each row from left to right. A row is the topmost
// control not yet placed and every control that starts above the bottom
// edge of the row so far, so a tall control (a list) and the buttons beside
// it form one row, the list first. Controls inside a frame without focus of its own (the
// hexadecimal keypad) take the frame's place, in their own reading order.
// For panels whose controls stand at fixed positions.
void setReadingTabOrder(QWidget* panel);

}  // namespace vex
