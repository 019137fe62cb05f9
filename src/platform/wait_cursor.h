#pragma once

namespace vex {

// Shows the wait cursor for its lifetime and sets the default cursor back
// when it ends, also when the work in between fails.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vex
