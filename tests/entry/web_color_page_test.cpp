/*
 * Exercises WebColorPage through its widgets, the fake printer's recorded jobs and a log of the
 * progress view. The fixture puts its own view factory into the context, builds the page and fills
 * its list with the 140 names; tests then select entries and either print or draw on the paint
 * box. Screen results are sampled as pixels, print results as the solid rectangles of the last
 * job. Much of it guards one rule: the printer is back in portrait after a print or a repaint,
 * whether the job ended well, was cancelled or was refused.
 */
#include "entry/web_color_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "colors/web_colors.h"
#include "jobs/print_job.h"
#include "platform/app_context.h"
#include "sheets/page_box.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

// What the print showed in its progress view.
struct ViewLog {
    QString firstLine;
    std::vector<std::pair<int, QString>> steps;
    int created = 0;
    int released = 0;
    // Called from inside the print with the index of the step just logged, so that a test can act
    // in the middle of a job.
    std::function<void(int step)> onProgress;
};

// The print owns and destroys the view, so what it saw goes into a ViewLog that outlives it. Equal
// created and released counts show that no view was left behind.
class RecordingView : public ProgressView {
  public:
    explicit RecordingView(ViewLog& log) : log_(log) { ++log_.created; }
    ~RecordingView() override { ++log_.released; }
    void start(const QString& firstLine) override { log_.firstLine = firstLine; }
    void setProgress(int position, const QString& secondLine) override {
        log_.steps.emplace_back(position, secondLine);
        if (log_.onProgress) log_.onProgress(static_cast<int>(log_.steps.size()) - 1);
    }

  private:
    ViewLog& log_;
};

// page is declared last and so destroyed first, while the context, log and fake platform it works
// with still exist.
class WebColorPageTest : public ::testing::Test {
  protected:
    test::FakePlatform fake;
    AppContext context{fake.platform()};
    ViewLog views;
    std::unique_ptr<WebColorPage> page;

    void SetUp() override {
        fake.printer.SetPrinterIndex(-1);
        context.createProgressView = [this] { return std::make_unique<RecordingView>(views); };
        page = std::make_unique<WebColorPage>(context);
        page->resize(1000, 700);
        // A new page holds a single entry until this call; 1 fills in the colour names.
        page->FillWebColorList(1);
    }

    template <typename T>
    T* child(const char* name) const {
        T* found = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListWidget* list() const { return child<QListWidget>("ListBoxWebName"); }
    QString countText() const { return child<QLabel>("Lwebcolor")->text(); }

    // Clicks and panel sizes depend on a laid-out window, so tests that use them call this first;
    // printing works on a page that was not shown.
    void showPage() {
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void select(const QStringList& texts) {
        for (const QString& text : texts) {
            // An exact match is needed because names contain one another: blue is also part of
            // aliceblue. Selecting through the item works without showing the page.
            const auto found = list()->findItems(text, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << text.toStdString();
            found.front()->setSelected(true);
        }
    }
    // visualItemRect gives viewport coordinates, so the click goes to the viewport. The row has to
    // be in view.
    void clickItem(int row) {
        QListWidget* box = list();
        const QRect rect = box->visualItemRect(box->item(row));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // Solid swatches of the last job, in drawing order.
    std::vector<test::RecordingCanvas::Call> printedSwatches() const {
        std::vector<test::RecordingCanvas::Call> result;
        for (const auto& call : fake.printer.jobs.back().calls) {
            if (call.kind == test::RecordingCanvas::Kind::Rectangle &&
                call.brush.style == BrushStyle::Solid) {
                result.push_back(call);
            }
        }
        return result;
    }
};

TEST_F(WebColorPageTest, LeftPaneHasItsControlsInPlace) {
    auto* mode = child<QComboBox>("CBwebcolorName");
    ASSERT_EQ(mode->count(), 7);
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_EQ(mode->itemText(0), QStringLiteral("（なし）"));
    EXPECT_EQ(mode->itemText(4), QStringLiteral("コード順－色名"));
    EXPECT_FALSE(mode->isEditable());
    EXPECT_EQ(mode->geometry(), QRect(72, 40, 145, 20));
    EXPECT_EQ(child<QToolButton>("SBwebcolordisp")->geometry(), QRect(170, 9, 81, 25));
    EXPECT_EQ(child<QToolButton>("SBwebcolordisp")->text(), QStringLiteral("表示"));
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->text(), QStringLiteral("全選択"));
    EXPECT_EQ(child<QToolButton>("SpeedButton2")->text(), QStringLiteral("全選択解除"));
    EXPECT_EQ(child<QToolButton>("SpeedButton2")->geometry(), QRect(87, 104, 74, 22));
    struct Spin {
        const char* name;
        int minimum, maximum, value;
        QRect place;
    };
    const Spin spins[] = {{"SEwebTATE", 1, 25, 7, QRect(72, 72, 41, 21)},
                          {"SEwebYOKO", 1, 25, 8, QRect(136, 72, 41, 21)},
                          {"SpinEdit2", 0, 5, 0, QRect(208, 104, 41, 21)}};
    for (const Spin& s : spins) {
        auto* spin = child<QSpinBox>(s.name);
        EXPECT_EQ(spin->minimum(), s.minimum) << s.name;
        EXPECT_EQ(spin->maximum(), s.maximum) << s.name;
        EXPECT_EQ(spin->value(), s.value) << s.name;
        EXPECT_EQ(spin->geometry(), s.place) << s.name;
    }
    const std::pair<const char*, QString> labels[] = {
        {"Label17", QStringLiteral("色名表示")}, {"Label19", QStringLiteral("表示数")},
        {"Label20", QStringLiteral("縦")},       {"Label21", QStringLiteral("横")},
        {"Label18", QStringLiteral("列数")},     {"Lwebcolor", QStringLiteral("選択数")}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(child<QLabel>(name)->text(), caption) << name;
    EXPECT_EQ(child<QLabel>("Lwebcolor")->pos(), QPoint(192, 77));
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_EQ(page->paintBox()->geometry(), QRect(0, 0, 241, 185));
    EXPECT_EQ(page->paintBox()->parentWidget()->objectName(), QStringLiteral("PanelT7R"));

    // The splitter hands out widths and heights when the page is shown, so these checks come after
    // the fixed positions.
    showPage();
    EXPECT_EQ(child<QWidget>("PanelT7L")->width(), 257);
    EXPECT_EQ(child<QWidget>("PanelT7LT")->height(), 138);
    EXPECT_EQ(child<QSplitter>("Splitter4")->handleWidth(), 6);
}

TEST_F(WebColorPageTest, StartsWithTheNamesAndNothingSelected) {
    WebColorPage fresh(context);
    EXPECT_EQ(fresh.findChild<QListWidget*>(QStringLiteral("ListBoxWebName"))->count(), 1);
    ASSERT_EQ(list()->count(), 140);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("aliceblue"));
    EXPECT_EQ(list()->item(139)->text(), QStringLiteral("yellowgreen"));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(countText(), QStringLiteral("選択数"));

    // The main window fills the list when it starts.
    test::FakePlatform other;
    MainWindow window(other.platform());
    auto* windowList =
        window.webColorPage()->findChild<QListWidget*>(QStringLiteral("ListBoxWebName"));
    ASSERT_EQ(windowList->count(), 140);
    EXPECT_EQ(windowList->item(0)->text(), QStringLiteral("aliceblue"));
}

TEST_F(WebColorPageTest, TheCountFollowsTheUsersSelectionOnly) {
    showPage();
    clickItem(0);
    clickItem(5);
    clickItem(9);
    EXPECT_EQ(countText(), QStringLiteral("3選択"));
    // The button selects 140 entries, yet the label keeps its 3: it is rewritten by a click or key
    // on the list, not by a change of the selection.
    QTest::mouseClick(child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(list()->selectedItems().size(), 140);
    EXPECT_EQ(countText(), QStringLiteral("3選択"));
    // Row 3 was selected, so the click clears it, and the label now counts afresh: 140 - 1 = 139.
    clickItem(3);
    EXPECT_FALSE(list()->item(3)->isSelected());
    EXPECT_EQ(countText(), QStringLiteral("139選択"));
    QTest::mouseClick(child<QToolButton>("SpeedButton2"), Qt::LeftButton);
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(countText(), QStringLiteral("139選択"));
    clickItem(7);
    EXPECT_EQ(countText(), QStringLiteral("1選択"));
    clickItem(7);
    EXPECT_EQ(countText(), QStringLiteral("0選択"));
    // The space bar toggles the current entry.
    list()->setFocus();
    // NoUpdate moves the current entry without selecting it; otherwise the space bar would not
    // start from an unselected entry.
    list()->setCurrentRow(20, QItemSelectionModel::NoUpdate);
    QTest::keyClick(list()->viewport(), Qt::Key_Space);
    EXPECT_TRUE(list()->item(20)->isSelected());
    EXPECT_EQ(countText(), QStringLiteral("1選択"));
}

// A press on one entry and a drag down over six more toggles the pressed
// entry only; a click with Shift held toggles its own entry, not a range.
TEST_F(WebColorPageTest, ADragOrAShiftClickSelectsNoRange) {
    showPage();
    QListWidget* box = list();
    QWidget* viewport = box->viewport();
    const QPoint from = box->visualItemRect(box->item(2)).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int row = 3; row <= 8; ++row) {
        const QPoint at = box->visualItemRect(box->item(row)).center();
        // Built by hand so that the event says the left button is held; the list would take a move
        // without it as mere hovering.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    const QPoint to = box->visualItemRect(box->item(8)).center();
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(box->selectedItems().size(), 1);
    EXPECT_TRUE(box->item(2)->isSelected());
    EXPECT_EQ(countText(), QStringLiteral("1選択"));

    // A range from the earlier entry, row 2, to row 6 would make five selected; rows 2 and 6 alone
    // make two.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                      box->visualItemRect(box->item(6)).center());
    EXPECT_EQ(box->selectedItems().size(), 2);
    EXPECT_TRUE(box->item(6)->isSelected());
    EXPECT_EQ(countText(), QStringLiteral("2選択"));
}

TEST_F(WebColorPageTest, TheListColumnCountLaysOutSideBySideColumns) {
    showPage();
    auto* spin = child<QSpinBox>("SpinEdit2");
    auto* box = qobject_cast<QListView*>(list());
    spin->setValue(3);
    EXPECT_TRUE(box->isWrapping());
    // Three columns share the viewport width by integer division, so a remainder of up to two
    // pixels stays free.
    EXPECT_EQ(box->gridSize().width(), box->viewport()->width() / 3);
    EXPECT_EQ(box->flow(), QListView::TopToBottom);
    // Entries go down the first column, then on to the next.
    const QRect first = box->visualRect(box->model()->index(0, 0));
    const QRect second = box->visualRect(box->model()->index(1, 0));
    EXPECT_EQ(first.x(), second.x());
    EXPECT_EQ(second.y() - first.y(), 12);
    // 0 turns the wrapping off again: entry 60 is then 60 * 12 = 720 pixels below the first, in
    // the same column.
    spin->setValue(0);
    EXPECT_FALSE(box->isWrapping());
    const QRect farDown = box->visualRect(box->model()->index(60, 0));
    EXPECT_EQ(farDown.x(), first.x());
    EXPECT_EQ(farDown.y() - first.y(), 60 * 12);
}

TEST_F(WebColorPageTest, ScreenDrawsTheSelectedColoursOnALandscapePageBox) {
    showPage();
    child<QComboBox>("CBwebcolorName")->setCurrentIndex(1);
    select({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("aqua"),
            QStringLiteral("cyan")});
    QTest::mouseClick(child<QToolButton>("SBwebcolordisp"), Qt::LeftButton);
    EXPECT_TRUE(fake.dialogs.errors.empty());

    PaintBox* box = page->paintBox();
    const QWidget* panel = box->parentWidget();
    // 7016 by 4960 is the landscape page in printer pixels; the box takes its proportions inside
    // the panel. The printer itself is back in portrait afterwards.
    EXPECT_EQ(box->geometry(), fitPageBox(panel->size(), 7016, 4960));
    EXPECT_GT(box->width(), box->height());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);

    // In list order: aqua, blue, cyan, red down the first column.
    const QImage image = box->grab().toImage();
    // Turns a sheet position into a pixel: the sheet is 1000 wide and 1900 high, rows start at 100
    // and are 237 apart, and 200 further down is inside the swatch. Row 1 gives 100 + 237 + 200 =
    // 537, so the pixel is at 537/1900 of the height.
    auto swatchPixel = [&](int row) {
        const int x = box->width() * 40 / 1000;
        const int y = static_cast<int>(box->height() * (100 + 237 * row + 200) / 1900.0);
        return QColor(image.pixel(x, y));
    };
    EXPECT_EQ(swatchPixel(0), QColor(0, 255, 255));
    EXPECT_EQ(swatchPixel(1), QColor(0, 0, 255));
    EXPECT_EQ(swatchPixel(2), QColor(0, 255, 255));
    EXPECT_EQ(swatchPixel(3), QColor(255, 0, 0));
}

TEST_F(WebColorPageTest, AResizedPanelReshapesTheBoxAtItsNextPaint) {
    showPage();
    select({QStringLiteral("red")});
    page->paintWebColors();
    PaintBox* box = page->paintBox();
    const QWidget* panel = box->parentWidget();
    const QRect before = box->geometry();
    page->resize(700, 700);
    // The paint event that follows the resize reshapes the box, and the
    // paint of the new shape draws it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return box->geometry() == fitPageBox(panel->size(), 7016, 4960); }));
    EXPECT_NE(box->geometry(), before);
    const QImage image = box->grab().toImage();
    const int y = static_cast<int>(box->height() * (100 + 200) / 1900.0);
    EXPECT_EQ(QColor(image.pixel(box->width() * 40 / 1000, y)), QColor(255, 0, 0));
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(WebColorPageTest, WithNothingSelectedTheScreenLeavesBoxAndPrinterAlone) {
    showPage();
    fake.printer.setOrientation(Orientation::Portrait);
    fake.printer.orientationChanges.clear();
    page->paintWebColors();
    page->paintBox()->repaint();
    // With an empty selection the box is not fitted to the panel, so it keeps its starting 241 by
    // 185.
    EXPECT_EQ(page->paintBox()->geometry(), QRect(0, 0, 241, 185));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(WebColorPageTest, PrintDrawsTheFirstFiftySixAndStepsThroughAll) {
    page->onSelectAllClicked();
    page->PrintWebColors();

    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    const auto& job = fake.printer.jobs.back();
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:web色見本の印刷"));
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(views.firstLine, QStringLiteral("web色見本の印刷"));
    EXPECT_EQ(views.released, views.created);

    std::vector<std::string> codes;
    // Order 0 gives the codes in the same sequence as the name list, so code k belongs to swatch
    // k.
    FillWebColorCodes(codes, 0);
    const auto swatches = printedSwatches();
    // 7 down by 8 across, the starting values of the two spin boxes, is 56 places; the other 84
    // colours are not drawn.
    ASSERT_EQ(swatches.size(), 56u);
    for (size_t k = 0; k < swatches.size(); ++k)
        EXPECT_EQ(swatches[k].brush.color, WebCodeToColor(codes[k])) << k;

    ASSERT_EQ(views.steps.size(), 140u);
    // 139 is the last index, so the position runs from 0 at the first colour to 100 at the last,
    // past the 56 that fit.
    for (int k = 0; k < 140; ++k)
        EXPECT_EQ(views.steps[static_cast<size_t>(k)].first, progressPosition(k, 139)) << k;
    EXPECT_EQ(views.steps.front(), std::make_pair(0, QStringLiteral("F0F8FF 色")));
    EXPECT_EQ(views.steps[55].second, QStringLiteral("CD5C5C 色"));  // indianred, the last drawn
    // From the 57th colour on nothing is drawn, and the last step still shows the text of the
    // 56th.
    EXPECT_EQ(views.steps.back(), std::make_pair(100, QStringLiteral("CD5C5C 色")));
}

// Web codes have red first, so 0000FF is blue here, the reverse of the strings in the specified
// colour list. A swap of the two ends would show in swatches 0 and 3.
TEST_F(WebColorPageTest, PrintPaintsRedRedAndBlueBlueAndTheTwinsAlike) {
    child<QComboBox>("CBwebcolorName")->setCurrentIndex(4);  // code order, names
    select({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("aqua"),
            QStringLiteral("cyan")});
    page->PrintWebColors();
    const auto swatches = printedSwatches();
    ASSERT_EQ(swatches.size(), 4u);
    // Code order: blue #0000FF, aqua, cyan #00FFFF, red #FF0000.
    EXPECT_EQ(swatches[0].brush.color, clBlue);
    EXPECT_EQ(swatches[1].brush.color, rgbColor(0, 255, 255));
    // Both names have one code, and both are kept: equal colours are not merged.
    EXPECT_EQ(swatches[2].brush.color, swatches[1].brush.color);
    EXPECT_EQ(swatches[3].brush.color, clRed);
    std::vector<test::RecordingCanvas::Call> texts;
    for (const auto& call : fake.printer.jobs.back().calls) {
        if (call.kind == test::RecordingCanvas::Kind::Text) texts.push_back(call);
    }
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2].text, QStringLiteral("aqua"));
    EXPECT_EQ(texts[3].text, QStringLiteral("cyan"));
    // 9 points at the printer's 600 dpi.
    EXPECT_EQ(texts[2].font.height, -75);
}

// With one colour the last index is 0, so the position cannot be a share of it; it is 100.
TEST_F(WebColorPageTest, OneSelectedColourShowsFullProgress) {
    select({QStringLiteral("tan")});
    page->PrintWebColors();
    ASSERT_EQ(views.steps.size(), 1u);
    EXPECT_EQ(views.steps[0], std::make_pair(100, QStringLiteral("D2B48C 色")));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs[0].aborted);
}

// The job is begun even though there is nothing to draw, and then aborted. So a job is recorded
// and a view was made, but no step.
TEST_F(WebColorPageTest, PrintingNothingEndsTheJobWithoutAPage) {
    page->PrintWebColors();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs[0].aborted);
    EXPECT_FALSE(fake.printer.Printing());
    EXPECT_EQ(fake.printer.Title(), QStringLiteral("VEXMIRA:web色見本の印刷"));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(views.created, 1);
    EXPECT_EQ(views.released, 1);
    EXPECT_TRUE(views.steps.empty());
}

TEST_F(WebColorPageTest, CancelEndsTheWebColourPrintSilently) {
    select({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("tan")});
    // can is set as the job begins, since a value set before the print is cleared; the next test
    // relies on that.
    fake.printer.onBegin = [this] { context.can = true; };
    page->PrintWebColors();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs[0].aborted);
    EXPECT_FALSE(fake.printer.Printing());
    // The first colour's poll found the cancel: nothing after it is drawn.
    EXPECT_EQ(printedSwatches().size(), 1u);
    EXPECT_EQ(views.steps.size(), 1u);
    EXPECT_EQ(views.released, 1);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

// The print clears can before the job begins, so the leftover value has no effect. With the
// clearing moved after the begin, a cancel made in onBegin would be lost.
TEST_F(WebColorPageTest, ACancelLeftFromAnEarlierPrintDoesNotStopTheNext) {
    select({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("tan")});
    context.can = true;
    page->PrintWebColors();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs[0].aborted);
    EXPECT_EQ(printedSwatches().size(), 3u);
}

TEST_F(WebColorPageTest, ARepaintDuringThePrintLeavesTheJobAlone) {
    showPage();
    select({QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("tan")});
    fake.printer.orientationChanges.clear();
    int repaints = 0;
    views.onProgress = [this, &repaints](int step) {
        // Step 1 is the second of three colours, so the repaint falls inside an open job.
        if (step != 1) return;
        page->paintWebColors();
        ++repaints;
    };
    page->PrintWebColors();
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(fake.dialogs.errors.empty());
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs[0].aborted);
    EXPECT_EQ(printedSwatches().size(), 3u);
    // Exactly one turn each way: the repaint may not set the orientation while the job is open, as
    // that would disturb the page being printed.
    EXPECT_EQ(fake.printer.orientationChanges,
              (std::vector<Orientation>{Orientation::Landscape, Orientation::Portrait}));
    EXPECT_EQ(page->paintBox()->geometry(),
              fitPageBox(page->paintBox()->parentWidget()->size(), 7016, 4960));
}

TEST_F(WebColorPageTest, ARepaintDuringAPortraitJobUsesTheTurnedPage) {
    showPage();
    select({QStringLiteral("red")});
    fake.printer.BeginDoc();  // another sheet's job, in portrait
    // The open job is portrait and must stay so, which means the landscape size has to come from
    // exchanging the page's width and height: 4960 by 7016 becomes 7016 by 4960.
    page->paintWebColors();
    page->paintBox()->repaint();
    EXPECT_TRUE(fake.printer.Printing());
    fake.printer.EndDoc();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    // Empty from the start of the test: neither showing the page nor these paints turned the
    // printer.
    EXPECT_TRUE(fake.printer.orientationChanges.empty());
    EXPECT_EQ(page->paintBox()->geometry(),
              fitPageBox(page->paintBox()->parentWidget()->size(), 7016, 4960));
}

// A refused begin throws out of PrintWebColors, so the page must restore the portrait orientation
// and release any view on the way out.
TEST_F(WebColorPageTest, ARefusedPrintReleasesEverything) {
    select({QStringLiteral("red")});
    fake.printer.refuseBegin = true;
    EXPECT_THROW(page->PrintWebColors(), PrinterError);
    EXPECT_TRUE(fake.printer.jobs.empty());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(views.released, views.created);
}

}  // namespace
}  // namespace vex
