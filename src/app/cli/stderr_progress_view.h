#pragma once

#include "platform/progress_view.h"

namespace vex {

// A print job's progress on the command line: the first line, then one
// line per step ("  6% 1 / 16 色") on standard error.
class StderrProgressView : public ProgressView {
public:
    void start(const QString& firstLine) override;
    void setProgress(int position, const QString& secondLine) override;
};

}  // namespace vex
