/*
 * Writes a print job's progress to standard error, one line per call, the percentage padded to
 * three places so that the lines align.
 */
#include "app/cli/stderr_progress_view.h"

#include "app/cli/console_dialogs.h"

namespace vex {

void StderrProgressView::start(const QString& firstLine) { writeErrorLine(firstLine); }

void StderrProgressView::setProgress(int position, const QString& secondLine) {
    writeErrorLine(QStringLiteral("%1% %2").arg(position, 3).arg(secondLine));
}

}  // namespace vex
