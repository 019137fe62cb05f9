/*
 * Runs the colour sample print and the two job classes against a fake printer, and checks what was
 * drawn, what the progress view showed and what is restored afterwards. The fixture's context
 * makes a LoggingView for a job that wants progress; the view writes into the fixture's ViewLog,
 * which outlives it. A test steps into a running job through onProgress, which is called
 * synchronously from setProgress, to cancel it or to start a second print. Beyond the pages, the
 * tests check that the view is released and that the orientation and cursor return, also after
 * errors.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "app/pages/color_samples.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "platform/progress_view.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

using test::FakePrinter;
using test::RecordingCanvas;

// What a print job showed on its progress view.
struct ViewLog {
    int created = 0;
    int released = 0;
    bool printingAtRelease = false;
    QStringList firstLines;
    std::vector<int> positions;
    QStringList secondLines;
    bool waitCursorDuringJob = false;
    // Runs after each progress step, inside the job (a user's action).
    std::function<void(int position, const QString& line)> onProgress;
};

// The job owns the view and destroys it, so the record is kept outside. The log and the printer
// are held by reference and must outlive the view.
class LoggingView : public ProgressView {
  public:
    LoggingView(ViewLog& log, const Printer& printer) : log_(log), printer_(printer) {
        ++log_.created;
    }
    ~LoggingView() override {
        ++log_.released;
        // Sampled in the destructor, since the order of releasing the view and ending the job can
        // be seen at that moment alone.
        log_.printingAtRelease = printer_.Printing();
    }
    void start(const QString& firstLine) override { log_.firstLines << firstLine; }
    void setProgress(int position, const QString& secondLine) override {
        log_.positions.push_back(position);
        log_.secondLines << secondLine;
        // Null when no override cursor is set. Once a wait cursor has been seen the flag stays
        // true, whatever later steps find.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        log_.waitCursorDuringJob =
            log_.waitCursorDuringJob || (cursor && cursor->shape() == Qt::WaitCursor);
        // Called last, so a step is already in the log when the test's action cancels the job or
        // throws.
        if (log_.onProgress) log_.onProgress(position, secondLine);
    }

  private:
    ViewLog& log_;
    const Printer& printer_;
};

// A swatch is drawn as one rectangle: a full colour page has 16 rows of 8, which makes 128.
std::size_t swatchCount(const FakePrinter::Job& job) {
    std::size_t count = 0;
    for (const auto& call : job.calls)
        count += call.kind == RecordingCanvas::Kind::Rectangle ? 1 : 0;
    return count;
}

class PrintJobTest : public ::testing::Test {
  protected:
    PrintJobTest() : context(fake.platform()) {
        // A4 at 600 dpi whose landscape printable area is 6814 × 4760.
        fake.printer.pageWidth = 4760;
        fake.printer.pageHeight = 6814;
        fake.printer.SetPrinterIndex(0);
        context.createProgressView = [this] {
            return std::make_unique<LoggingView>(view, fake.printer);
        };
    }

    // Declared before the context, which the constructor builds from fake.platform(); members are
    // initialised in order of declaration.
    test::FakePlatform fake;
    AppContext context;
    ViewLog view;
};

TEST_F(PrintJobTest, ColourPrintIsOneTitledLandscapePageAndRestoresTheOrientation) {
    for (const Orientation before : {Orientation::Portrait, Orientation::Landscape}) {
        fake.printer.setOrientation(before);
        // The fake collects across prints, so both records are cleared for the checks to see this
        // pass alone.
        fake.printer.jobs.clear();
        fake.printer.orientationChanges.clear();
        printColorSamples(context);

        ASSERT_EQ(fake.printer.jobs.size(), 1u);
        const FakePrinter::Job& job = fake.printer.jobs.front();
        EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:色見本の印刷"));
        EXPECT_EQ(job.orientation, Orientation::Landscape);
        EXPECT_FALSE(job.aborted);
        EXPECT_EQ(swatchCount(job), 128u);
        // The printed font is y(40) of the landscape page.
        EXPECT_EQ(job.calls.front().font.height, 100);
        EXPECT_EQ(fake.printer.orientation(), before);
        // From portrait there is one change to landscape and one back. A printer already in
        // landscape must not be touched, not even to set the same value again.
        if (before == Orientation::Portrait) {
            EXPECT_EQ(fake.printer.orientationChanges,
                      (std::vector<Orientation>{Orientation::Landscape, Orientation::Portrait}));
        } else {
            EXPECT_TRUE(fake.printer.orientationChanges.empty());
        }
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintJobTest, ProgressAfterEveryRow) {
    printColorSamples(context);
    EXPECT_EQ(view.created, 1);
    EXPECT_EQ(view.released, 1);
    EXPECT_EQ(view.firstLines, QStringList{QStringLiteral("色見本の印刷")});
    // Row × 100 / 16, rounded, with halves going to the even number: row 2 gives 12.5 and shows
    // 12, row 6 gives 37.5 and shows 38, row 10 gives 62.5 and shows 62.
    EXPECT_EQ(view.positions,
              (std::vector<int>{6, 12, 19, 25, 31, 38, 44, 50, 56, 62, 69, 75, 81, 88, 94, 100}));
    ASSERT_EQ(view.secondLines.size(), 16);
    EXPECT_EQ(view.secondLines.at(2), QStringLiteral("3 / 16 色"));
    EXPECT_EQ(view.secondLines.at(15), QStringLiteral("16 / 16 色"));
    // No hourglass over the progress dialog while the job runs.
    EXPECT_FALSE(view.waitCursorDuringJob);
    // The colour print ends the job before it releases its view.
    EXPECT_FALSE(view.printingAtRelease);
}

TEST_F(PrintJobTest, CancelDuringRowFivePrintsNothingAndRaisesNothing) {
    view.onProgress = [this](int, const QString& line) {
        // Set from within the progress step of row 4, when 4 × 8 = 32 swatches are drawn. The job
        // stops after one more, hence the 33 below.
        if (line == QStringLiteral("4 / 16 色")) context.can = true;  // the cancel button
    };
    EXPECT_NO_THROW(printColorSamples(context));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs.front().aborted);
    // Four rows and the first swatch of row 5; rows 6 to 16 never drawn.
    EXPECT_EQ(swatchCount(fake.printer.jobs.front()), 33u);
    // The row that was broken off reports no progress.
    EXPECT_EQ(view.positions.size(), 4u);
    EXPECT_EQ(view.released, 1);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_FALSE(fake.printer.Printing());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The request keeps its value until the next colour print clears it.
    EXPECT_TRUE(context.can);
    // Without this the second print would cancel itself at row 4 too.
    view.onProgress = nullptr;
    printColorSamples(context);
    ASSERT_EQ(fake.printer.jobs.size(), 2u);
    EXPECT_FALSE(fake.printer.jobs.back().aborted);
}

TEST_F(PrintJobTest, SecondPrintWhileAJobRunsFailsAndLeavesTheJobAlone) {
    QString secondError;
    bool cancelBeforeSecond = false;
    view.onProgress = [&](int, const QString& line) {
        if (line != QStringLiteral("3 / 16 色")) return;
        context.can = cancelBeforeSecond;
        // Caught inside the callback, because an exception passing out of setProgress would go
        // through the first job and end it.
        try {
            printColorSamples(context);
        } catch (const PrinterError& error) {
            secondError = error.message();
        }
    };

    // Without a cancel the first job runs to its end.
    printColorSamples(context);
    EXPECT_EQ(secondError, QStringLiteral("印刷実行中です"));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs.front().aborted);
    EXPECT_EQ(swatchCount(fake.printer.jobs.front()), 128u);
    EXPECT_EQ(fake.printer.beginCount, 1);
    // A running job is noticed before a view is made, unlike a refusal by the printer itself,
    // which comes after.
    EXPECT_EQ(view.created, 1);  // no second dialog
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);

    // A cancel pressed before the refused command still ends the first job.
    fake.printer.jobs.clear();
    secondError.clear();
    cancelBeforeSecond = true;
    printColorSamples(context);
    EXPECT_EQ(secondError, QStringLiteral("印刷実行中です"));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs.front().aborted);
    // Three rows of 8 and one more swatch. A print that starts clears the cancel request, but the
    // refused one must leave it set, or the first job would run on to 128.
    EXPECT_EQ(swatchCount(fake.printer.jobs.front()), 25u);
}

TEST_F(PrintJobTest, RefusedJobPrintsNothingAndReleasesEverything) {
    fake.printer.refuseBegin = true;
    EXPECT_THROW(printColorSamples(context), PrinterError);
    EXPECT_TRUE(fake.printer.jobs.empty());
    // The view exists before the printer is asked to begin, so the refusal has to release it
    // again.
    EXPECT_EQ(view.created, 1);
    EXPECT_EQ(view.released, 1);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintJobTest, ErrorWhileDrawingEndsTheJobWithItsPageSoFar) {
    // Switched on once the job has begun, so that the error strikes during drawing and not while
    // the job is being set up.
    fake.printer.onBegin = [this] { fake.printer.failPageSize = true; };
    EXPECT_THROW(printColorSamples(context), PrinterError);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    // An error ends the job normally, so the page drawn so far is printed; a cancel aborts it.
    EXPECT_FALSE(fake.printer.jobs.front().aborted);
    EXPECT_EQ(view.released, 1);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintJobTest, ViewReleasedBeforeTheEndWhenAsked) {
    {
        ProgressPrintJob job(
            context, {QStringLiteral("VEXMIRA:web色見本の印刷"), QStringLiteral("web色見本の印刷"),
                      true, /*releaseViewBeforeEnd=*/true});
        job.finish();
    }
    EXPECT_EQ(view.released, 1);
    // The reverse of the colour print: the view goes while the printer is still printing. The
    // count of one also shows that the job's destructor does not release it a second time.
    EXPECT_TRUE(view.printingAtRelease);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs.front().aborted);
}

TEST_F(PrintJobTest, PlainJobKeepsThePrintersTitleAndItsOrientation) {
    {
        PlainPrintJob job(context);
        EXPECT_EQ(fake.printer.orientation(), Orientation::Landscape);
        job.finish();
    }
    // Leaves its title on the printer. The plain job that follows sets none, so it carries this
    // one, whereas the first plain job had an empty title.
    printColorSamples(context);
    try {
        PlainPrintJob job(context);
        // Thrown before finish(), so it falls to the job's destructor, run by unwinding, to end
        // the job and restore the orientation.
        throw Error(QStringLiteral("drawing failed"));
    } catch (const Error&) {
    }
    ASSERT_EQ(fake.printer.jobs.size(), 3u);
    EXPECT_EQ(fake.printer.jobs[0].title, QString());
    EXPECT_EQ(fake.printer.jobs[2].title, QStringLiteral("VEXMIRA:色見本の印刷"));
    // A failing drawing still ends the job, and the orientation returns.
    EXPECT_FALSE(fake.printer.jobs[2].aborted);
    EXPECT_EQ(fake.printer.jobs[2].orientation, Orientation::Landscape);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_FALSE(fake.printer.Printing());
}

}  // namespace
}  // namespace vex
