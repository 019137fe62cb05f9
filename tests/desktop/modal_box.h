#pragma once

#include <functional>

class QWidget;

namespace vex::test {

// Runs `check` on the next modal box once it shows (within `boundMs`),
// from inside the box's own event loop. A box the check leaves open is
// closed (and the test fails), so that a failing check cannot hang the
// test; no box within the bound fails the test too.
void onNextModalBox(const std::function<void(QWidget*)>& check, int boundMs);

}  // namespace vex::test
