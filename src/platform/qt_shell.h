/*
 * Opens addresses through Qt's desktop services; false reports a failure.
 */
#pragma once

#include "platform/shell.h"

namespace vex {

class QtShell : public Shell {
public:
    bool open(const QUrl& url) override;
};

}  // namespace vex
