#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>

#include "app/pages/color_samples.h"
#include "app/pages/print_area.h"
#include "entry/web_color_drawing.h"
#include "platform/app_context.h"
#include "platform/progress_view.h"
#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/fake_platform.h"
#include "support/print_fault_window.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// The prints that poll for a cancel.
enum class PrintedSheet { ColorSamples, PrintArea, WebColors };

// The web colour print of the first ten colours by name; it polls after
// each of them.
constexpr int kWebColorsPrinted = 10;

// Counts the polls of a running print and presses the cancel button at
// one of them. A poll lets all pending messages run; this object keeps
// one message pending, which each poll delivers once (a message posted
// while messages are delivered waits for the next delivery), so the count
// of deliveries is the count of polls, and the cancel request is set
// inside the poll that then reads it, as a click on the button would be.
class CancelAtPoll : public QObject {
  public:
    // 0: count only, never cancel.
    CancelAtPoll(bool& can, int at) : can_(can), at_(at) { post(); }
    ~CancelAtPoll() override { QCoreApplication::removePostedEvents(this, kPollEvent); }

    int polls() const { return polls_; }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != kPollEvent) return QObject::event(event);
        ++polls_;
        if (polls_ == at_) can_ = true;
        post();
        return true;
    }

  private:
    static constexpr QEvent::Type kPollEvent = static_cast<QEvent::Type>(QEvent::User + 917);
    void post() { QCoreApplication::postEvent(this, new QEvent(kPollEvent)); }

    bool& can_;
    int at_;
    int polls_ = 0;
};

// How many progress views a job made and released.
struct ViewCount {
    int created = 0;
    int released = 0;
};

class CountedView : public ProgressView {
  public:
    explicit CountedView(ViewCount& count) : count_(count) { ++count_.created; }
    ~CountedView() override { ++count_.released; }
    void start(const QString&) override {}
    void setProgress(int, const QString&) override {}

  private:
    ViewCount& count_;
};

void printSheet(AppContext& context, PrintedSheet sheet) {
    switch (sheet) {
        case PrintedSheet::ColorSamples: printColorSamples(context); return;
        case PrintedSheet::PrintArea: printPrintArea(context); return;
        case PrintedSheet::WebColors: {
            QList<int> rows;
            for (int row = 0; row < kWebColorsPrinted; ++row) rows << row;
            printWebColors(context, webColorSelection(1, rows), [] { return WebGridSettings{1, 7, 8}; });
            return;
        }
    }
}

// Runs one print with a cancel at poll `at` (0: none) and returns the
// number of polls it made.
int printCancellingAt(AppContext& context, PrintedSheet sheet, int at) {
    // Messages of earlier work must not count as polls of this print.
    QCoreApplication::processEvents();
    CancelAtPoll canceller(context.can, at);
    printSheet(context, sheet);
    return canceller.polls();
}

std::size_t rectangles(const test::FakePrinter::Job& job) {
    std::size_t count = 0;
    for (const auto& call : job.calls)
        count += call.kind == test::RecordingCanvas::Kind::Rectangle ? 1 : 0;
    return count;
}

struct PollCase {
    const char* name;
    PrintedSheet sheet;
    Orientation orientation;
    int polls;  // the sheet's poll points
};

// Failure messages name the case.
void PrintTo(const PollCase& c, std::ostream* os) {
    *os << c.name;
}

// The colour sample print polls after each of its 128 swatches and after
// the pattern identifier names; the print-area print once, after the
// drawing; the web colour print after each selected colour.
const PollCase kPollCases[] = {
    {"ColorSamples", PrintedSheet::ColorSamples, Orientation::Portrait, 129},
    {"PrintArea", PrintedSheet::PrintArea, Orientation::Landscape, 1},
    {"WebColors", PrintedSheet::WebColors, Orientation::Portrait, kWebColorsPrinted},
};

class CancelAtEveryPoll : public ::testing::TestWithParam<PollCase> {};

TEST_P(CancelAtEveryPoll, NothingReachesThePrinter) {
    const PollCase& c = GetParam();
    {
        test::FakePlatform fake;
        fake.printer.SetPrinterIndex(0);
        fake.printer.setOrientation(c.orientation);
        AppContext context(fake.platform());
        ASSERT_EQ(printCancellingAt(context, c.sheet, 0), c.polls);
        ASSERT_EQ(fake.printer.jobs.size(), 1u);
        ASSERT_FALSE(fake.printer.jobs.front().aborted);
    }
    for (int k = 1; k <= c.polls; ++k) {
        SCOPED_TRACE(::testing::Message() << "cancel at poll " << k);
        test::FakePlatform fake;
        fake.printer.SetPrinterIndex(0);
        fake.printer.setOrientation(c.orientation);
        AppContext context(fake.platform());
        ViewCount views;
        context.createProgressView = [&views] { return std::make_unique<CountedView>(views); };

        int polls = 0;
        EXPECT_NO_THROW(polls = printCancellingAt(context, c.sheet, k));
        // The print stopped at that poll: nothing more was drawn or polled.
        EXPECT_EQ(polls, k);
        ASSERT_EQ(fake.printer.jobs.size(), 1u);
        EXPECT_TRUE(fake.printer.jobs.front().aborted);
        EXPECT_EQ(fake.printer.beginCount, 1);
        EXPECT_FALSE(fake.printer.Printing());
        if (c.sheet == PrintedSheet::ColorSamples) {
            EXPECT_EQ(rectangles(fake.printer.jobs.front()),
                      static_cast<std::size_t>(std::min(k, 128)));
        }
        if (c.sheet == PrintedSheet::WebColors) {
            // One swatch per colour up to the one whose poll found the cancel.
            EXPECT_EQ(rectangles(fake.printer.jobs.front()), static_cast<std::size_t>(k));
        }
        EXPECT_EQ(fake.printer.orientation(), c.orientation);
        EXPECT_EQ(views.created, 1);
        EXPECT_EQ(views.released, 1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(fake.dialogs.errors.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, CancelAtEveryPoll, ::testing::ValuesIn(kPollCases),
                         [](const ::testing::TestParamInfo<PollCase>& info) {
                             return info.param.name;
                         });

// The same over the print system, on a queue of its own so that the jobs
// of tests running alongside do not mix in: a cancel at the first, a middle
// and the last poll leaves the queue without a job; an uncancelled print
// afterwards shows the queue's jobs are seen.
class CancelOverThePrintSystem : public ::testing::TestWithParam<PollCase> {
  protected:
    void SetUp() override {
        queue = test::temporaryQueueChosenOn(printer);
        if (!queue) GTEST_SKIP() << "no test queue could be made here (the print system is missing)";
        printer.setOrientation(GetParam().orientation);
    }

    SystemPrinter printer;
    test::FakeScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    std::unique_ptr<test::TemporaryQueue> queue;
};

TEST_P(CancelOverThePrintSystem, CancelledPrintsLeaveTheQueueEmpty) {
    const PollCase& c = GetParam();
    ASSERT_EQ(printer.PrinterName(), queue->name());
    AppContext context(Platform{printer, screen, dialogs, shell});
    for (const int k : {1, (c.polls + 1) / 2, c.polls}) {
        SCOPED_TRACE(::testing::Message() << "cancel at poll " << k);
        EXPECT_EQ(printCancellingAt(context, c.sheet, k), k);
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(printer.orientation(), c.orientation);
    }
    EXPECT_EQ(printer.lastJobId(), 0);
    EXPECT_TRUE(dialogs.errors.empty());
    bool asked = false;
    EXPECT_TRUE(test::queueJobIds(queue->name(), &asked).isEmpty());
    ASSERT_TRUE(asked);

    // Not cancelled: exactly one job, whose file arrives.
    printCancellingAt(context, c.sheet, 0);
    ASSERT_GT(printer.lastJobId(), 0);
    EXPECT_EQ(test::queueJobIds(queue->name(), &asked), QList<int>{printer.lastJobId()});
    const QString output = test::waitForQueueOutput(printer.lastJobId(), 30000);
    EXPECT_FALSE(output.isEmpty()) << "job " << printer.lastJobId() << " did not arrive";
    QFile::remove(output);
}

INSTANTIATE_TEST_SUITE_P(Sheets, CancelOverThePrintSystem, ::testing::ValuesIn(kPollCases),
                         [](const ::testing::TestParamInfo<PollCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace vex
