/*
 * Writes a job's paper as text: 595 by 842 points without a name gives "Custom.595x842".
 */
#include "platform/print_queue.h"

namespace vex::print_queue {

QString mediaOption(const JobPaper& paper) {
    if (!paper.name.isEmpty()) return paper.name;
    return QStringLiteral("Custom.%1x%2")
        .arg(QString::number(paper.widthPt, 'g', 10), QString::number(paper.heightPt, 'g', 10));
}

}  // namespace vex::print_queue
