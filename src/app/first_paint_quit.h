#pragma once

class QWidget;

namespace vex {

// Quits the application once `window` has been painted for the first time
// and that frame has reached the screen (the quit waits for the event loop
// to come back after the paint). For measuring the start-up as a user
// waits for it (--quit-after-first-paint).
void quitAfterFirstPaint(QWidget& window);

}  // namespace vex
