/*
 * Tests the gradation page's two outputs, the printed sheet and the screen image, made from the
 * same inputs. Printing goes to a fake printer that records each job with its drawing calls, so
 * labels, colours and positions can be read back; the screen is checked by sampling pixels.
 * Positions are given in sheet units and turned into pixels by SheetScale, which lets one set of
 * numbers serve any size. The printer's orientation is shared state: every print or screen drawing
 * has to leave it as found, even after a failure.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "entry/gradation_controls.h"
#include "entry/gradation_page.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "sheets/page_box.h"
#include "sheets/sheet_scale.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"
#include "widgets/spin_edit.h"

namespace vex {
namespace {

using test::RecordingCanvas;

class GradationPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake.printer.SetPrinterIndex(-1);
        page = std::make_unique<GradationPage>(context);
    }

    // Writes the fields directly without key events. The order of arguments is the order of the
    // edits, which is the reverse of the byte order in the resulting TColor.
    void setInputs(const char* er, const char* eg, const char* eb, const char* interval,
                   int count) {
        GradationControls* c = page->controls();
        c->redEdit()->setText(QString::fromLatin1(er));
        c->greenEdit()->setText(QString::fromLatin1(eg));
        c->blueEdit()->setText(QString::fromLatin1(eb));
        c->intervalEdit()->setText(QString::fromLatin1(interval));
        c->countEdit()->setValue(count);
    }

    // The texts and swatches of the one finished job.
    const test::FakePrinter::Job& onlyJob() {
        EXPECT_EQ(fake.printer.jobs.size(), 1u);
        // at() throws if there is no job, so a missing print ends the test with an exception
        // instead of a bad reference.
        return fake.printer.jobs.at(0);
    }
    // Returns the first call with exactly this text, or null. The pointer leads into the given
    // list, so it is valid only while that job stays in place.
    static const RecordingCanvas::Call* findText(const std::vector<RecordingCanvas::Call>& calls,
                                                 const QString& text) {
        for (const auto& call : calls)
            if (call.kind == RecordingCanvas::Kind::Text && call.text == text) return &call;
        return nullptr;
    }
    // Takes the fill colour of every rectangle in drawing order, so comparing with a full vector
    // checks the number of swatches as well as their colours.
    static std::vector<TColor> swatchColors(const std::vector<RecordingCanvas::Call>& calls) {
        std::vector<TColor> colors;
        for (const auto& call : calls)
            if (call.kind == RecordingCanvas::Kind::Rectangle) colors.push_back(call.brush.color);
        return colors;
    }

    // The screen drawing of the page's inputs as the command line makes it:
    // the page-shaped box of a panel of the given size.
    QImage screenImage(QSize panel) {
        const QSize box = landscapePageBoxSize(fake.printer, panel);
        ImageCanvas image(box);
        drawGradationScreen(context, image.canvas(), box, page->inputs());
        return image.finish();
    }

    test::FakePlatform fake;
    AppContext context{fake.platform()};
    std::unique_ptr<GradationPage> page;
};

TEST_F(GradationPageTest, FirstEditFeedsBlueAndLastFeedsRedOnPaper) {
    struct Case {
        const char *er, *eg, *eb, *label;
        TColor color;
    };
    // The three edits form one hex number, and a TColor keeps blue in its high byte: FF 00 00 is
    // $FF0000, which is clBlue, and 00 00 FF is clRed.
    const Case cases[] = {{"FF", "00", "00", "CLBLUE", clBlue}, {"00", "00", "FF", "CLRED", clRed}};
    for (const Case& c : cases) {
        // Each case prints once, and onlyJob expects exactly one job, so the previous one has to
        // go first.
        fake.printer.jobs.clear();
        setInputs(c.er, c.eg, c.eb, "FF", 1);
        page->PrintGradation();
        const auto& job = onlyJob();
        const auto* label = findText(job.calls, QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->font.color, c.color);
        EXPECT_EQ(label->y1, SheetScale(7016, 4960).y(200));
        // Each row has eight swatches, and with a count of 1 there is just one row.
        EXPECT_EQ(swatchColors(job.calls), std::vector<TColor>(8, c.color));
    }
}

TEST_F(GradationPageTest, PrintIsLandscapeUntitledAndRestoresPortrait) {
    setInputs("00", "00", "00", "FF", 1);
    page->PrintGradation();
    const auto& job = onlyJob();
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_EQ(job.title, QString());
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    // The header uses the printer page and the fallback-free resolution.
    ASSERT_FALSE(job.calls.empty());
    EXPECT_TRUE(job.calls.front().text.endsWith(QStringLiteral("Office Printer　600x600 dpi]")));
    EXPECT_EQ(job.calls.front().font.height, SheetScale(7016, 4960).y(48));

    // A later print carries the title the printer holds from a titled job.
    fake.printer.setTitle(QStringLiteral("VEXMIRA:色見本の印刷"));
    // Starting from landscape shows that printing restores the orientation it found and does not
    // simply set portrait.
    fake.printer.setOrientation(Orientation::Landscape);
    page->PrintGradation();
    EXPECT_EQ(fake.printer.jobs.back().title, QStringLiteral("VEXMIRA:色見本の印刷"));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Landscape);
}

TEST_F(GradationPageTest, WhiteSecondRowHasBlackLabel) {
    // The second row is $FFFF00 + $000100 = $1000000, beyond the largest colour $FFFFFF, and comes
    // out as white. Labels otherwise take the row's own colour, which would vanish on white paper.
    setInputs("FF", "FF", "00", "000100", 2);
    page->PrintGradation();
    const auto& job = onlyJob();
    const auto* white = findText(job.calls, QStringLiteral("CLWHITE"));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->font.color, clBlack);
    EXPECT_EQ(white->y1, SheetScale(7016, 4960).y(300));
    EXPECT_NE(findText(job.calls, QStringLiteral("CLAQUA")), nullptr);  // $FFFF00 is clAqua
}

TEST_F(GradationPageTest, EmptyIntervalBlackensThePaperButRepeatsTheStartOnScreen) {
    setInputs("00", "FF", "00", "", 2);
    page->PrintGradation();
    // Two rows of eight swatches make 16, all black: on paper the empty interval affects even the
    // first row, not only the one that would add it.
    EXPECT_EQ(swatchColors(onlyJob().calls), std::vector<TColor>(16, clBlack));
    EXPECT_NE(findText(onlyJob().calls, QStringLiteral("CLBLACK")), nullptr);

    const QImage image = screenImage(QSize(1000, 700));
    const SheetScale scale(image.width(), image.height());
    // Rows lie 100 sheet units apart, so the samples are taken at y 245 and 345; 445 would fall in
    // a third row.
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(image.pixelColor(scale.x(145), scale.y(100 * s + 145)), QColor(0, 255, 0)) << s;
    }
    EXPECT_EQ(image.pixelColor(scale.x(145), scale.y(445)), QColor(Qt::white));  // no third row
}

TEST_F(GradationPageTest, ScreenImageIsThePageShapedBoxOfTheLandscapePage) {
    setInputs("FF", "00", "00", "FF", 1);
    const QImage image = screenImage(QSize(700, 600));
    EXPECT_EQ(image.size(), fitPageBox(QSize(700, 600), 7016, 4960).size());
    const SheetScale scale(image.width(), image.height());
    // QColor takes red, green, blue, so a first edit of FF shows here as full blue, the same
    // exchange as on paper.
    EXPECT_EQ(image.pixelColor(scale.x(145), scale.y(245)), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(scale.x(845), scale.y(245)), QColor(Qt::white));  // the clear column
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(GradationPageTest, FailuresEndTheJobAndRestoreTheOrientation) {
    // First failure: the job never starts, so none is recorded, but the orientation must still
    // return to portrait.
    fake.printer.refuseBegin = true;
    EXPECT_THROW(page->PrintGradation(), PrinterError);
    EXPECT_TRUE(fake.printer.jobs.empty());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);

    // The printer's name cannot be read once the job runs: the job still
    // ends and the orientation comes back.
    fake.printer.refuseBegin = false;
    // Emptying the printer list from inside the start of the job places the failure after the job
    // has begun, when there is something to end.
    fake.printer.onBegin = [this] { fake.printer.printers.clear(); };
    EXPECT_THROW(page->PrintGradation(), PrinterError);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    // The job has to be closed in the normal way, not aborted, and the printer must no longer be
    // busy.
    EXPECT_FALSE(fake.printer.jobs[0].aborted);
    EXPECT_FALSE(fake.printer.Printing());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(GradationPageTest, ShownPageFitsTheBoxAndTheShowButtonDraws) {
    page->resize(1000, 700);
    page->show();
    // The geometry checks below need the sizes the layout gives, so the page has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    QWidget* panel = page->sheetPanel();
    EXPECT_EQ(page->paintBox()->geometry(), fitPageBox(panel->size(), 7016, 4960));

    setInputs("00", "00", "FF", "FF", 1);
    // Clicks the real button, so the path from the controls to the paint box is tested, not just
    // the drawing function. grab then renders the box into an image for sampling.
    QTest::mouseClick(page->controls()->showButton(), Qt::LeftButton);
    const QImage shot = page->paintBox()->grab().toImage();
    const SheetScale scale(page->paintBox()->width(), page->paintBox()->height());
    EXPECT_EQ(shot.pixelColor(scale.x(145), scale.y(245)), QColor(255, 0, 0));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_TRUE(fake.dialogs.errors.empty());

    // A wider panel refits the box.
    page->resize(1400, 700);
    // The new layout arrives through the event loop, so the condition is polled until it holds.
    // The lambda reads the panel's size anew each time, because that changes as well.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return page->paintBox()->geometry() == fitPageBox(panel->size(), 7016, 4960); }));
    // At the page's proportions a height of 600 needs a width of about 849, so passing it shows
    // that the box really used the added room.
    EXPECT_GT(page->paintBox()->height(), 600);
}

}  // namespace
}  // namespace vex
