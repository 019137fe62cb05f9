#pragma once

namespace vex {

// Lets every pending window message run: clicks, repaints, timers.
void processMessages();

}  // namespace vex
