/*
 * Drives SpecifiedColorPage over a fake platform and checks its sheet in two ways: as drawing
 * calls recorded by the fake printer, and as pixels of a screen image. The tests put hex strings
 * into the colour list, print or draw, and read back texts, positions and colours. A string that
 * is no number ends the drawing at its row; printing passes NotAnIntegerError to the caller, while
 * the shown page turns it into an error dialog.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "entry/color_list_panel.h"
#include "entry/page_box_panel.h"
#include "entry/user_color_drawing.h"
#include "entry/user_color_page.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "sheets/page_box.h"
#include "sheets/sheet_scale.h"
#include "sheets/user_color_rows.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

using test::RecordingCanvas;

class SpecifiedColorPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake.printer.SetPrinterIndex(-1);
        page = std::make_unique<SpecifiedColorPage>(context);
    }
    static std::vector<QString> texts(const std::vector<RecordingCanvas::Call>& calls) {
        std::vector<QString> out;
        for (const auto& call : calls)
            if (call.kind == RecordingCanvas::Kind::Text) out.push_back(call.text);
        return out;
    }
    static bool has(const std::vector<QString>& list, const char* text) {
        return std::find(list.begin(), list.end(), QString::fromLatin1(text)) != list.end();
    }

    test::FakePlatform fake;
    AppContext context{fake.platform()};
    std::unique_ptr<SpecifiedColorPage> page;
};

TEST_F(SpecifiedColorPageTest, PrintDrawsOneRowPerItemOnAnUntitledLandscapePage) {
    // The strings are hex with blue first and red last: 0000FF is red, and F0CAA6 is blue F0,
    // green CA, red A6, the sky blue.
    page->colorList()->setItems(
        {QStringLiteral("0000FF"), QStringLiteral("F0CAA6"), QStringLiteral("FFFFFF")});
    page->PrintSpecifiedColors();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    const auto& job = fake.printer.jobs[0];
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_EQ(job.title, QString());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    const auto drawn = texts(job.calls);
    for (const char* text : {"CLRED", "CLSKYBLUE", "clSkyBlue", "CLWHITE", "bsSolid"})
        EXPECT_TRUE(has(drawn, text)) << text;
    const SheetScale scale(7016, 4960);
    // Rows are 100 sheet units apart from y 200: the second item is at 200 + 100 = 300, and the
    // patterns after three items are at 200 + 300 = 500. Both names were found above, so these
    // checks do run.
    for (const auto& call : job.calls) {
        if (call.text == QStringLiteral("CLSKYBLUE")) {
            EXPECT_EQ(call.y1, scale.y(300));
        }
        if (call.text == QStringLiteral("bsSolid")) {
            EXPECT_EQ(call.y1, scale.y(500));
        }
    }
}

TEST_F(SpecifiedColorPageTest, BadThirdItemPrintsTheRowsAboveThenRaisesTheConversionError) {
    page->colorList()->setItems({QStringLiteral("0000FF"), QStringLiteral("FF0000"),
                                 QStringLiteral("xyz"), QStringLiteral("00FF00")});
    // A try block instead of EXPECT_THROW gives access to the message, which carries the $00
    // prefix put before the item.
    try {
        page->PrintSpecifiedColors();
        FAIL() << "no error";
    } catch (const NotAnIntegerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'$00xyz' は整数ではありません"));
    }
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs[0].aborted);  // the page comes out
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    const auto drawn = texts(fake.printer.jobs[0].calls);
    EXPECT_TRUE(has(drawn, "CLRED"));
    EXPECT_TRUE(has(drawn, "CLBLUE"));
    // Lime is the item after the bad one and bsSolid belongs to the pattern names below the rows,
    // so neither is reached.
    EXPECT_FALSE(has(drawn, "CLLIME"));
    EXPECT_FALSE(has(drawn, "bsSolid"));
}

TEST_F(SpecifiedColorPageTest, EmptyListDrawsHeaderAndPatternNamesOnly) {
    page->PrintSpecifiedColors();
    const auto& job = fake.printer.jobs.at(0);
    const auto drawn = texts(job.calls);
    // One heading text and two sets of eight make 17; with no items, no colour row adds to them.
    EXPECT_EQ(drawn.size(), 1u + 8u + 8u);
    for (const auto& call : job.calls) {
        EXPECT_NE(call.kind, RecordingCanvas::Kind::Rectangle);
        if (call.text == QStringLiteral("bsClear")) {
            EXPECT_EQ(call.y1, SheetScale(7016, 4960).y(200));
        }
    }
}

TEST_F(SpecifiedColorPageTest, ScreenImageShowsTheRowsAboveABadItem) {
    page->colorList()->setItems(
        {QStringLiteral("0000FF"), QStringLiteral("FF0000"), QStringLiteral("xyz")});
    const QSize box = landscapePageBoxSize(fake.printer, QSize(900, 600));
    EXPECT_EQ(box, fitPageBox(QSize(900, 600), 7016, 4960).size());
    ImageCanvas image(box);
    // The throw leaves the rows drawn so far in image, so finish can still be called and its
    // pixels sampled.
    EXPECT_THROW(drawSpecifiedColorScreen(context, image.canvas(), box, page->colorList()->items()),
                 NotAnIntegerError);
    const QImage drawn = image.finish();
    const SheetScale scale(box.width(), box.height());
    // y 245 is 45 units into the first row, which starts at 200; the third row, sampled at 445,
    // stays white because its item is the bad one.
    EXPECT_EQ(drawn.pixelColor(scale.x(145), scale.y(245)), QColor(255, 0, 0));
    EXPECT_EQ(drawn.pixelColor(scale.x(145), scale.y(345)), QColor(0, 0, 255));
    EXPECT_EQ(drawn.pixelColor(scale.x(145), scale.y(445)), QColor(Qt::white));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(SpecifiedColorPageTest, ScreenReportsABadItemOncePerChangeOfTheList) {
    page->resize(1000, 700);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ColorListPanel* list = page->colorList();
    list->setItems({QStringLiteral("0000FF"), QStringLiteral("FF0000")});
    list->colorEntry()->setText(QStringLiteral("xyz"));
    list->onAddClicked();  // the bad item goes on top and the sheet is drawn
    // The report may come only when events are processed, after onAddClicked has returned, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.dialogs.errors.size() == 1; }));
    EXPECT_EQ(fake.dialogs.errors[0].text, QStringLiteral("'$00xyz' は整数ではありません."));

    // Repaints and the show button draw again without a second report.
    page->paintSpecifiedColors();
    page->paintBox()->repaint();
    page->colorList()->showButton()->click();
    // Let every queued report run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.dialogs.errors.size(), 1u);

    // A change of the list that keeps the bad item reports it again.
    list->select(2);
    // The move changes the order while xyz stays in the list, which is enough for a second report.
    list->onUpClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.dialogs.errors.size() == 2; }));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

}  // namespace
}  // namespace vex
