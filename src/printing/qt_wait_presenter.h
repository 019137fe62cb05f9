#pragma once

#include "printing/print_system_wait.h"

namespace vex {

// The window's way of waiting for the print system once the first moment
// has passed without an answer: a small modal box says what is waited for
// and offers キャンセル, while the window goes on painting.
class QtWaitPresenter : public WaitPresenter {
public:
    Outcome wait(const QString& waiting, const std::function<bool()>& answered,
                 std::chrono::steady_clock::time_point deadline) override;
};

}  // namespace vex
