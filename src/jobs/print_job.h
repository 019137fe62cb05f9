#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "sheets/landscape_scope.h"

namespace vex {

struct AppContext;
class Canvas;
class ProgressView;

// One sheet print with the progress view, as a scope:
//   construction — refuse at once while another job runs (the printer's
//     "busy" error, no second view), clear `can` (when asked), note the
//     orientation and force landscape (when asked), create and show the
//     progress view with its first line, set the job title and begin the
//     job;
//   poll() — let pending messages run, then abandon the job when `can` is
//     set (nothing reaches the printer);
//   finish() — end the job normally, sending the page.
// Leaving the scope in any other way (an error while drawing) ends the job
// with its page so far. In every case the progress view is released and
// the orientation restored, in that order, and the paper caption shows the
// paper in that orientation again. The job holds no wait cursor: the
// user answers the PDF printer's file prompt and presses the cancel button
// under the normal pointer (a screen drawing between two polls shows the
// wait cursor for its own duration).
class ProgressPrintJob {
  public:
    struct Settings {
        QString title;      // job title, e.g. "VEXMIRA:色見本の印刷"
        QString firstLine;  // progress view's first line
        bool forceLandscape = true;
        // The web colour print releases its view before it ends the job.
        bool releaseViewBeforeEnd = false;
        // The colour sample and web colour prints clear `can` as they start
        // (the print-area print clears it itself once its job is open); a
        // print refused because another job runs leaves it alone.
        bool clearCancelRequest = false;
    };

    ProgressPrintJob(AppContext& context, const Settings& settings);
    ~ProgressPrintJob();
    ProgressPrintJob(const ProgressPrintJob&) = delete;
    ProgressPrintJob& operator=(const ProgressPrintJob&) = delete;

    Canvas& canvas();
    // True when the job was cancelled (now or at an earlier poll).
    bool poll();
    bool cancelled() const { return cancelled_; }
    void setProgress(int position, const QString& secondLine);
    // Ends the job normally; an error of the printer propagates.
    void finish();
    // Ends the job with nothing sent to the printer (nothing to print).
    void abandon();

  private:
    void releaseView();

    AppContext& context_;
    Settings settings_;
    std::optional<LandscapeScope> landscape_;
    std::unique_ptr<ProgressView> view_;
    bool open_ = false;
    bool cancelled_ = false;
};

// A sheet print without progress view, title or cancel (gradation and
// specified colours): note and force landscape, begin the job with the
// title the printer holds; leaving the scope ends the job in every case,
// sets the orientation back and has the paper caption show it.
class PlainPrintJob {
  public:
    explicit PlainPrintJob(AppContext& context);
    ~PlainPrintJob();
    PlainPrintJob(const PlainPrintJob&) = delete;
    PlainPrintJob& operator=(const PlainPrintJob&) = delete;

    Canvas& canvas();
    // Ends the job normally; an error of the printer propagates.
    void finish();

  private:
    AppContext& context_;
    std::optional<LandscapeScope> landscape_;
    bool open_ = false;
};

// Round(q / total × 100) with halves to even: the progress bar position
// after item q of total.
int progressPosition(int q, int total);

}  // namespace vex
