#pragma once

#include <QString>

namespace vex {

// Where a print job shows its progress: the progress dialog in the window,
// standard error on the command line.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    // The first line, e.g. "色見本の印刷"; shows the view and lets it paint.
    virtual void start(const QString& firstLine) = 0;
    // Bar position 0 ... 100 and the second line; lets the view repaint.
    virtual void setProgress(int position, const QString& secondLine) = 0;
};

}  // namespace vex
