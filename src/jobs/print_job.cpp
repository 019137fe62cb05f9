#include "jobs/print_job.h"

#include <cmath>

#include "platform/app_context.h"
#include "platform/message_pump.h"
#include "platform/printer.h"
#include "platform/progress_view.h"

namespace vex {

namespace {

// The paper caption names the paper in the orientation in use: a screen
// drawing while the job held the printer landscape showed it turned.
void showPaperInUse(AppContext& context) noexcept {
    if (!context.updatePaperCaption) return;
    try {
        context.updatePaperCaption();
    } catch (...) {
        // Leaving a job: the caption is put right at its next update.
    }
}

}  // namespace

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
        // The printer refused the job (the PDF printer's file prompt was
        // cancelled, during which the window may have painted): nothing is
        // printed; the view goes, then the orientation.
        releaseView();
        if (landscape_) {
            landscape_.reset();
            showPaperInUse(context_);
        }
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
    if (landscape_) {
        landscape_.reset();
        showPaperInUse(context_);
    }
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

PlainPrintJob::PlainPrintJob(AppContext& context) : context_(context) {
    landscape_.emplace(context.printer());
    try {
        context_.printer().BeginDoc();
    } catch (...) {
        landscape_.reset();
        showPaperInUse(context_);
        throw;
    }
    open_ = true;
}

PlainPrintJob::~PlainPrintJob() {
    if (open_) {
        try {
            context_.printer().EndDoc();
        } catch (...) {
            // Leaving because of an error while drawing; that error is reported.
        }
    }
    landscape_.reset();
    showPaperInUse(context_);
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
