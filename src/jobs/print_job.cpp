#include "jobs/print_job.h"

#include <cmath>

#include "platform/app_context.h"
#include "platform/message_pump.h"
#include "platform/printer.h"
#include "platform/progress_view.h"

namespace vex {

int progressPosition(int q, int total) {
    if (total <= 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<long double>(q) / total * 100.0L));
}

ProgressPrintJob::ProgressPrintJob(AppContext& context, const Settings& settings)
    : context_(context), settings_(settings) {
    Printer& printer = context_.printer();
    // A print given while another job runs is refused by the printer
    // (its "busy" error) before it shows a dialog of its own next to the
    // running job's.
    if (printer.Printing()) printer.BeginDoc();
    if (settings_.clearCancelRequest) context_.can = false;
    if (settings_.forceLandscape) landscape_.emplace(printer);
    if (context_.createProgressView) view_ = context_.createProgressView();
    if (view_) view_->start(settings_.firstLine);
    try {
        printer.setTitle(settings_.title);
        printer.BeginDoc();
    } catch (...) {
        // The printer refused the job: nothing is printed; the view goes,
        // then the orientation (by the member's end).
        releaseView();
        throw;
    }
    open_ = true;
}

ProgressPrintJob::~ProgressPrintJob() {
    if (settings_.releaseViewBeforeEnd) releaseView();
    if (open_) {
        open_ = false;
        try {
            context_.printer().EndDoc();
        } catch (...) {
            // Already leaving because of an error while drawing; that error
            // is the one the user sees.
        }
    }
    releaseView();
    landscape_.reset();
}

Canvas& ProgressPrintJob::canvas() {
    return context_.printer().canvas();
}

bool ProgressPrintJob::poll() {
    if (cancelled_) return true;
    processMessages();
    if (context_.can) {
        cancelled_ = true;
        if (open_) {
            open_ = false;
            context_.printer().Abort();
        }
    }
    return cancelled_;
}

void ProgressPrintJob::setProgress(int position, const QString& secondLine) {
    if (view_) view_->setProgress(position, secondLine);
}

void ProgressPrintJob::finish() {
    if (settings_.releaseViewBeforeEnd) releaseView();
    if (!open_) return;
    open_ = false;
    context_.printer().EndDoc();
}

void ProgressPrintJob::abandon() {
    if (settings_.releaseViewBeforeEnd) releaseView();
    if (!open_) return;
    open_ = false;
    context_.printer().Abort();
}

void ProgressPrintJob::releaseView() {
    view_.reset();
}

PlainPrintJob::PlainPrintJob(AppContext& context)
    : context_(context), landscape_(context.printer()) {
    context_.printer().BeginDoc();
    open_ = true;
}

PlainPrintJob::~PlainPrintJob() {
    if (!open_) return;
    try {
        context_.printer().EndDoc();
    } catch (...) {
        // Leaving because of an error while drawing; that error is reported.
    }
}

Canvas& PlainPrintJob::canvas() {
    return context_.printer().canvas();
}

void PlainPrintJob::finish() {
    if (!open_) return;
    open_ = false;
    context_.printer().EndDoc();
}

}  // namespace vex
