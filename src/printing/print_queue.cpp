#include "printing/print_queue.h"

#include "printing/paper_catalogue.h"

namespace vex::print_queue {

QString mediaOption(const JobPaper& paper) {
    // The paper by its size ("iso_dl_110x220mm"), not by the printer's key
    // for one of its rows ("iso_dl_110x220mm_by-pass-tray"): a queue without
    // a driver passes the option on to the printer, which takes only sizes.
    if (!paper.name.isEmpty()) return paper_catalogue::pwgName(paper.name);
    return QStringLiteral("Custom.%1x%2")
        .arg(QString::number(paper.widthPt, 'g', 10), QString::number(paper.heightPt, 'g', 10));
}

QString mediaColOption(const JobPaper& paper) {
    if (!paper.borderless) return {};
    const auto hundredthsMm = [](double points) { return QString::number(qRound(points * 2540.0 / 72.0)); };
    return QStringLiteral("{media-size={x-dimension=%1 y-dimension=%2} media-bottom-margin=0 media-left-margin=0 "
                          "media-right-margin=0 media-top-margin=0}")
        .arg(hundredthsMm(paper.widthPt), hundredthsMm(paper.heightPt));
}

}  // namespace vex::print_queue
