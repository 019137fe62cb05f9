/*
 * Exercises the main window's device information page against a fake platform: its layout, the
 * facts it shows, when it reads them again, and the information file it saves, opens or prints.
 * The fixture fills the fake printer and screen before it builds the window, because construction
 * already fills the page. Tests then change the fake, trigger an action or a mouse click, and
 * compare the controls with what the fake recorded in its dialogs, shell and print jobs. Controls
 * and actions are found by object name, so those names are part of what is tested. Files go to
 * temporary folders.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "device/device_info_page.h"
#include "files/text_file.h"
#include "support/fake_platform.h"
#include "support/info_file_text.h"
#include "support/environment_guard.h"
#include "support/read_only_folder.h"

namespace vex {
namespace {

// Members are destroyed in reverse order, so the window goes first, while the fake platform it was
// built on still exists.
class DeviceInfoPageTest : public ::testing::Test {
  protected:
    test::FakePlatform fake;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    // The lists of fonts and printers are filled once, when the window is built, so the fake must
    // hold its data before make_unique. A test that needs other names in those lists has to build
    // its own window.
    void SetUp() override {
        fake.printer.printers = {QStringLiteral("VexPDF"), QStringLiteral("VexPDFMargins"),
                                 QStringLiteral("PDF")};
        // Unsorted and of mixed case on purpose, so that the start-up test can tell a sort that
        // ignores case from one that does not.
        fake.printer.fonts = {QStringLiteral("b font"), QStringLiteral("A font"),
                              QStringLiteral("c font")};
        fake.printer.offsetX = 100;
        fake.printer.offsetY = 120;
        fake.printer.pageWidth = 4760;
        fake.printer.pageHeight = 6776;
        fake.screen.fonts = {QStringLiteral("IPAPGothic"), QStringLiteral("DejaVu Sans"),
                             QStringLiteral("IPAGothic"), QStringLiteral("cantarell")};
        window = std::make_unique<MainWindow>(fake.platform());
        // The page derives the names and the folder of its files from this path. Pointing it into
        // `dir` keeps what the tests write in the temporary folder; no program has to exist there.
        page()->setProgramFilePath(dir.filePath(QStringLiteral("vexmira")));
    }

    DeviceInfoPage* page() const { return window->deviceInfoPage(); }
    // Returns null for an unknown name, and the tests trigger the result without a check, so
    // renaming an action ends the test program instead of failing one test.
    static QAction* action(MainWindow& w, const char* name) {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    }
    template <typename W>
    W* control(const char* name) const {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. A missing control is reported here, but the caller still
        // receives null.
        W* widget = page()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    // The rows in the order the list shows them, so a comparison covers the sorting as well as the
    // content.
    QStringList items(const char* name) const {
        QStringList result;
        auto* list = control<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i) result << list->item(i)->text();
        return result;
    }
};

TEST_F(DeviceInfoPageTest, EveryControlAtItsPlace) {
    struct Place {
        const char* name;
        const char* panel;
        QRect rect;
    };
    // Each rect is x, y, width and height within the named panel, not within the page; the parent
    // is checked too, since the same numbers in the other half would be another place.
    const Place places[] = {
        {"ESpixels", "PanelLB", {112, 6, 121, 20}},
        {"ESwidth", "PanelLB", {112, 35, 57, 20}},
        {"ESheight", "PanelLB", {112, 59, 57, 20}},
        {"ESicon", "PanelLB", {112, 145, 265, 20}},
        {"ESfontD", "PanelLB", {112, 192, 265, 24}},
        {"LBscreen", "PanelLB", {112, 228, 265, 340}},
        {"EPpixels", "PanelRB", {144, 8, 121, 20}},
        {"EPwidth", "PanelRB", {144, 32, 83, 20}},
        {"EPheight", "PanelRB", {326, 32, 83, 20}},
        {"EPpaperwidth", "PanelRB", {144, 56, 83, 20}},
        {"EPpaperheight", "PanelRB", {326, 56, 83, 20}},
        {"EPyohakuL", "PanelRB", {144, 80, 83, 20}},
        {"EPyohakuY", "PanelRB", {326, 80, 83, 20}},
        {"EPpaper", "PanelRB", {144, 104, 161, 20}},
        {"Eppapername", "PanelRB", {144, 131, 265, 20}},
        {"CBPname", "PanelRB", {144, 160, 265, 20}},
        {"EPfontD", "PanelRB", {144, 192, 265, 24}},
        {"LBprinter", "PanelRB", {144, 228, 265, 340}},
    };
    for (const Place& p : places) {
        // The null test must end the test here, as the lines below dereference the widget.
        auto* widget = control<QWidget>(p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), p.rect) << p.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(p.panel)) << p.name;
        // The character at index 5 tells the halves apart: 'L' in "PanelLB" expects help context
        // 60, 'R' in "PanelRB" expects 61.
        EXPECT_EQ(widget->property("helpContext").toInt(), p.panel[5] == 'L' ? 60 : 61) << p.name;
    }
    // Labels are checked for their position alone, again relative to the parent, which is why
    // labels of both halves share x = 8.
    const std::pair<const char*, QPoint> labels[] = {
        {"Label3", {8, 9}},      {"Label7", {8, 38}},       {"Label8", {8, 62}},
        {"Label6", {8, 148}},    {"Label9", {8, 198}},      {"Label1", {8, 224}},
        {"LSFontNo", {8, 240}},  {"LPpixels", {8, 12}},     {"LPwidth", {8, 36}},
        {"LPheight", {247, 36}}, {"LPpaperwidth", {8, 60}}, {"LPpaperheight", {247, 60}},
        {"LPyohakuX", {8, 84}},  {"LPyohakuT", {247, 84}},  {"LPpaper", {8, 108}},
        {"LPname", {8, 132}},    {"LPCname", {8, 164}},     {"LPfontD", {8, 198}},
        {"LPfonts", {8, 224}},   {"LPFontNo", {8, 240}},
    };
    for (const auto& [name, at] : labels) EXPECT_EQ(control<QLabel>(name)->pos(), at) << name;
    EXPECT_EQ(control<QLabel>("LPwidth")->text(), QStringLiteral("印刷範囲幅(ビクセル)"));
    auto* title = control<QLabel>("PanelRT");
    EXPECT_EQ(title->text(), QStringLiteral("プリンター"));
    EXPECT_EQ(title->height(), 24);
    EXPECT_EQ(title->property("helpContext").toInt(), 10006);
    EXPECT_EQ(control<QLabel>("PanelLT")->text(), QStringLiteral("画面"));
    EXPECT_EQ(control<QLineEdit>("ESfontD")->font().pixelSize(), 16);
    EXPECT_EQ(control<QComboBox>("CBPname")->statusTip(),
              QStringLiteral("接続ﾌﾟﾘﾝﾀを変更しても、ﾌﾟﾘﾝﾀの設定は変更されません。"));
}

// Nothing is shown or clicked here, so the values prove that building the window fills the page.
// The paper size agrees with the printable area and the margins from SetUp: 4760 + 2 x 100 = 4960
// and 6776 + 2 x 120 = 7016.
TEST_F(DeviceInfoPageTest, StartUpFillsThePageFromScreenAndPrinter) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vexmira [VexPDF]"));
    EXPECT_EQ(text("ESpixels"), QStringLiteral("96"));
    EXPECT_EQ(text("ESwidth"), QStringLiteral("1920"));
    EXPECT_EQ(text("ESheight"), QStringLiteral("1080"));
    EXPECT_EQ(text("ESicon"), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(text("EPpixels"), QStringLiteral("600 x 600"));
    EXPECT_EQ(text("EPwidth"), QStringLiteral("4760"));
    EXPECT_EQ(text("EPheight"), QStringLiteral("6776"));
    EXPECT_EQ(text("EPpaperwidth"), QStringLiteral("4960"));
    EXPECT_EQ(text("EPpaperheight"), QStringLiteral("7016"));
    EXPECT_EQ(text("EPyohakuL"), QStringLiteral("100"));
    EXPECT_EQ(text("EPyohakuY"), QStringLiteral("120"));
    EXPECT_EQ(text("EPpaper"), QStringLiteral("A4 210x297"));
    EXPECT_EQ(text("ESfontD"), QStringLiteral("12aAａＡｱｲアイあい愛"));
    EXPECT_EQ(text("EPfontD"), QStringLiteral("12aAａＡｱｲアイあい愛"));
    // Sorted without regard to case.
    EXPECT_EQ(items("LBscreen"),
              (QStringList{QStringLiteral("cantarell"), QStringLiteral("DejaVu Sans"),
                           QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")}));
    EXPECT_EQ(items("LBprinter"), (QStringList{QStringLiteral("A font"), QStringLiteral("b font"),
                                               QStringLiteral("c font")}));
    // The labels beside the lists give the number of rows in parentheses, four screen fonts and
    // three printer fonts.
    EXPECT_EQ(control<QLabel>("LSFontNo")->text(), QStringLiteral("(4)"));
    EXPECT_EQ(control<QLabel>("LPFontNo")->text(), QStringLiteral("(3)"));
    auto* printers = control<QComboBox>("CBPname");
    EXPECT_EQ(printers->count(), 3);
    // The first printer of the fake is the selected one, which the window title above names as
    // well.
    EXPECT_EQ(printers->currentIndex(), 0);
    auto* papers = control<QComboBox>("Eppapername");
    EXPECT_EQ(papers->count(), 2);
    EXPECT_EQ(papers->currentText(), QStringLiteral("A4"));
}

TEST_F(DeviceInfoPageTest, APrinterChangeRefreshesAllButTheListsFilledOnce) {
    // Takes the place of the user's choices in the setup dialog. The numbers describe US Letter at
    // 300 dpi: 8.5 x 300 = 2550 and 11 x 300 = 3300 pixels, which the page turns into 216 x 279
    // mm.
    fake.dialogs.setupAction = [this](Printer& printer) {
        printer.SetPrinterIndex(1);
        fake.printer.dpiX = fake.printer.dpiY = 300;
        fake.printer.physicalWidth = 2550;
        fake.printer.physicalHeight = 3300;
        fake.printer.paperCode = 1;
        fake.printer.paperNames = {QStringLiteral("Letter")};
        // The new font list and the extra queue are there to be ignored: the page must go on
        // showing the three fonts and three printers it read at the start.
        fake.printer.fonts = {QStringLiteral("Other")};
        fake.printer.printers << QStringLiteral("New Queue");
    };
    action(*window, "PrintSetup1")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vexmira [VexPDFMargins]"));
    EXPECT_EQ(text("EPpixels"), QStringLiteral("300 x 300"));
    EXPECT_EQ(text("EPpaper"), QStringLiteral("Letter 216x279"));
    EXPECT_EQ(text("EPpaperwidth"), QStringLiteral("2550"));
    // Paper names are not among the lists filled once; they follow the printer.
    EXPECT_EQ(control<QComboBox>("Eppapername")->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(items("LBprinter").size(), 3);
    EXPECT_EQ(control<QLabel>("LPFontNo")->text(), QStringLiteral("(3)"));
    EXPECT_EQ(control<QComboBox>("CBPname")->count(), 3);
    // The title already names the second printer, yet the box keeps its first entry: the setup
    // command does not move the selection.
    EXPECT_EQ(control<QComboBox>("CBPname")->currentIndex(), 0);
}

TEST_F(DeviceInfoPageTest, FontSamplesFollowTheListsAndTheLabels) {
    // The list needs a laid-out, visible page, since the click below is aimed at the rectangle of
    // a row.
    window->show();
    window->pageTabs()->setCurrentWidget(page());
    auto* list = control<QListWidget>("LBscreen");
    auto* sample = control<QLineEdit>("ESfontD");
    // Text that differs from the default sample shows whether a font change also resets the text.
    sample->setText(QStringLiteral("typed"));
    // Row 1 of the sorted list is "DejaVu Sans", although SetUp gives that font second for another
    // reason: the sort moves "cantarell" to the front.
    QListWidgetItem* item = list->item(1);
    // visualItemRect() is in the viewport's coordinates, so the click has to go to the viewport
    // and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(sample->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(sample->font().pixelSize(), 16);
    EXPECT_EQ(sample->text(), QStringLiteral("typed"));  // only the face changes

    // Clicking the caption of the sample puts the default face back.
    QTest::mouseClick(control<QLabel>("Label9"), Qt::LeftButton);
    EXPECT_EQ(sample->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(sample->text(), QStringLiteral("typed"));

    auto* printerList = control<QListWidget>("LBprinter");
    auto* printerSample = control<QLineEdit>("EPfontD");
    // The row is set from code here, so the sample must follow a change of the current row and not
    // just a mouse click. QFont::family() returns the family asked for, so "c font" need not be
    // installed.
    printerList->setCurrentRow(2);
    EXPECT_EQ(printerSample->font().family(), QStringLiteral("c font"));
    QTest::mouseClick(control<QLabel>("LPfontD"), Qt::LeftButton);
    EXPECT_EQ(printerSample->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(DeviceInfoPageTest, PanelClicksSplitterDragsAndEnteringRefill) {
    window->show();
    window->pageTabs()->setCurrentWidget(page());
    auto* sample = control<QLineEdit>("ESfontD");
    // Makes the page stale in three places. The margin grows by one on each call, so a value left
    // from an earlier refill cannot satisfy refilled().
    auto typeOver = [&] {
        sample->setText(QStringLiteral("typed"));
        control<QLineEdit>("EPfontD")->setText(QStringLiteral("typed"));
        fake.printer.offsetX += 1;
    };
    // True when both samples have their default text again and the left margin equals the fake's
    // present one, that is, when the page has read the printer afresh and not merely reset its
    // texts.
    auto refilled = [&] {
        return sample->text() == fontSampleText() &&
               control<QLineEdit>("EPfontD")->text() == fontSampleText() &&
               text("EPyohakuL") == QString::number(fake.printer.offsetX);
    };
    // The title labels and the panels under them all refill the page. The point (2, 2) is close to
    // the corner, clear of the panels' labels, which start at x = 8.
    for (const char* panel : {"PanelLT", "PanelLB", "PanelRT", "PanelRB"}) {
        typeOver();
        QTest::mouseClick(control<QWidget>(panel), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(refilled()) << panel;
    }

    // A click on a label without a click of its own is not a click on its panel.
    typeOver();
    QTest::mouseClick(control<QLabel>("Label3"), Qt::LeftButton);
    EXPECT_FALSE(refilled());

    typeOver();
    auto* splitter = control<QSplitter>("Splitter1");
    // QSplitter's handle 0 is hidden; handle 1 is the one between the two halves.
    QWidget* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Press, move and release are sent separately so that the state in the middle of the drag can
    // be checked.
    QTest::mouseMove(handle, grip + QPoint(30, 0));
    EXPECT_FALSE(refilled());  // not while dragging
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(30, 0));
    EXPECT_TRUE(refilled());

    // Leaving the page must not refill it; coming back must. The two checks together pin the
    // refill to the moment of entering.
    typeOver();
    window->pageTabs()->setCurrentIndex(0);
    EXPECT_FALSE(refilled());
    window->pageTabs()->setCurrentWidget(page());
    EXPECT_TRUE(refilled());
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(DeviceInfoPageTest, HalvesShareAWidthGivenWhileThePageWasHiddenAndADragLasts) {
    window->show();
    // The window gets its width while another page is in front, so the halves cannot have been
    // laid out for it yet; they must be right once the page is entered.
    window->resize(1201, 700);
    // Lets the pending resize and layout events run, without which the widths below would be read
    // too early.
    QCoreApplication::processEvents();
    window->pageTabs()->setCurrentWidget(page());
    QCoreApplication::processEvents();
    EXPECT_EQ(page()->screenHalf()->width(), leftPanelWidth(1201, 3));

    auto* splitter = control<QSplitter>("Splitter1");
    QWidget* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(200, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(200, 0));
    const int dragged = page()->screenHalf()->width();
    EXPECT_NEAR(dragged, leftPanelWidth(1201, 3) - 200,
                1);  // within the grip on the 3-pixel handle
    // Leaving and entering refills the fields but must keep the width the user dragged to, rather
    // than going back to equal halves.
    window->pageTabs()->setCurrentIndex(0);
    window->pageTabs()->setCurrentWidget(page());
    QCoreApplication::processEvents();
    EXPECT_EQ(page()->screenHalf()->width(), dragged);
}

// A window smaller than the page scrolls it: at 640 x 480 every control of
// both halves, the printer half's right column and the font lists' bottom
// included, can be scrolled fully into view.
TEST_F(DeviceInfoPageTest, ASmallWindowScrollsThePageToEveryControl) {
    window->show();
    window->resize(640, 480);
    window->pageTabs()->setCurrentWidget(page());
    QCoreApplication::processEvents();
    auto* scroller = control<QScrollArea>("ScrollBoxInfo");
    ASSERT_NE(scroller, nullptr);
    // Proves that the page really is larger than the view in both directions; otherwise the loop
    // below would pass without scrolling.
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    QWidget* viewport = scroller->viewport();
    // Scrolls so that first, last (both within the scrolled area) show in a
    // view `view` long, or at least first where they do not fit.
    const auto scrollTo = [](QScrollBar* bar, int first, int last, int view) {
        // With a view of 300, a control from 560 to 579 moves the bar to 579 - 300 + 1 = 280,
        // which shows 280 to 579. A list from 228 to 567 first moves it to 268, then the next line
        // takes it back to 228, so its top wins over its bottom.
        if (last >= bar->value() + view) bar->setValue(last - view + 1);
        if (first < bar->value()) bar->setValue(first);
    };
    int checked = 0;
    for (QWidget* half : {control<QWidget>("PanelLB"), control<QWidget>("PanelRB")}) {
        // Direct children alone: the inner parts of lists and combo boxes, such as viewports and
        // scroll bars, are not controls of the page.
        for (QWidget* w : half->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Scrolled to its far edge, then to its near one: the whole
            // control where it fits in the view, else its top. (The scroll
            // area's ensureWidgetVisible shows only an edit's text cursor.)
            const QRect content(w->mapTo(scroller->widget(), QPoint(0, 0)), w->size());
            scrollTo(scroller->horizontalScrollBar(), content.left(), content.right(),
                     viewport->width());
            scrollTo(scroller->verticalScrollBar(), content.top(), content.bottom(),
                     viewport->height());
            QCoreApplication::processEvents();
            // Across it shows whole; a list taller than the view shows its
            // top, and the scrolled area holds the rest of it. Its half
            // holds it all: no half is narrower or shorter than its controls.
            const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
            EXPECT_TRUE(shown.left() >= 0 && shown.right() < viewport->width() && shown.top() >= 0 &&
                        shown.top() < viewport->height() &&
                        scroller->widget()->rect().contains(content) &&
                        half->rect().contains(w->geometry()))
                << w->objectName().toStdString() << " at " << shown.x() << ", " << shown.y();
            ++checked;
        }
    }
    // Keeps the loop from passing on an empty or half-empty page. EveryControlAtItsPlace names 18
    // controls and 20 labels, and the colour field with its label makes 40.
    EXPECT_GE(checked, 40);
}

// A window that holds the page shows it as it always did: no scroll bars,
// the splitter across the whole page, the screen half half the window less
// the splitter and the printer half the rest.
TEST_F(DeviceInfoPageTest, ALargeWindowShowsThePageWholeWithoutScrollBars) {
    window->show();
    window->pageTabs()->setCurrentWidget(page());
    auto* scroller = control<QScrollArea>("ScrollBoxInfo");
    ASSERT_NE(scroller, nullptr);
    auto* splitter = control<QSplitter>("Splitter1");
    // The page has to follow each new size of the same window, so the widths are compared after
    // every resize and not for a fresh window.
    for (const QSize size : {QSize(1024, 768), QSize(1201, 800), QSize(1600, 1000)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(splitter->size(), page()->size());
        EXPECT_EQ(page()->screenHalf()->width(), leftPanelWidth(size.width(), 3));
        // With the 3-pixel handle the two halves add up to the page's width, so a pixel lost or
        // gained in rounding would show here.
        EXPECT_EQ(control<QWidget>("PanelR")->width(),
                  page()->width() - 3 - leftPanelWidth(size.width(), 3));
    }
}

// The printer half shows whether the printer's jobs print in colour, read
// afresh wherever the other printer facts are; the field is not for typing,
// and the information file records nothing of it.
TEST_F(DeviceInfoPageTest, ThePrinterHalfShowsWhetherThePrinterPrintsInColour) {
    auto* field = control<QLineEdit>("EPcolor");
    ASSERT_NE(field, nullptr);
    // Read-only, unlike ESwidth, whose typed text the saved file takes over.
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->parentWidget()->objectName(), QStringLiteral("PanelRB"));
    // In the first row, in the column of the heights and the top margin.
    EXPECT_EQ(field->geometry(), QRect(326, 8, 83, 20));
    EXPECT_EQ(control<QLabel>("LPcolor")->text(), QStringLiteral("カラー"));
    // The label has to fit in the gap of the first row: EPpixels ends at x = 144 + 121 - 1 = 264
    // and the field starts at 326.
    EXPECT_LT(control<QLabel>("LPcolor")->geometry().right(), field->x());
    EXPECT_GT(control<QLabel>("LPcolor")->x(), control<QLineEdit>("EPpixels")->geometry().right());
    // A printer that names no mode shows nothing.
    EXPECT_EQ(field->text(), QString());

    fake.printer.offeredColorModes = {QStringLiteral("color"), QStringLiteral("monochrome"),
                                      QStringLiteral("auto"), QStringLiteral("process-monochrome")};
    // "auto" counts as colour. The empty mode comes last, after a mode that shows text, so it also
    // proves that the old text is cleared.
    const struct {
        const char* mode;
        const char* shown;
    } cases[] = {
        {"color", "カラー"},
        {"monochrome", "モノクロ"},
        {"auto", "カラー"},
        {"process-monochrome", "モノクロ"},
        {"", ""},
    };
    for (const auto& c : cases) {
        fake.printer.jobColorMode = QString::fromLatin1(c.mode);
        // A click on the title refills the page, which is how the changed mode gets into the
        // field.
        QTest::mouseClick(control<QWidget>("PanelRT"), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.mode;
    }

    // The printer setup command refreshes it with the other facts.
    fake.printer.jobColorMode = QStringLiteral("color");
    // The action changes the mode through the Printer interface, as a setup dialog would. The
    // field is empty after the last case, so the text below can come only from the refresh that
    // follows the command.
    fake.dialogs.setupAction = [](Printer& printer) {
        printer.setColorMode(QStringLiteral("monochrome"));
    };
    action(*window, "PrintSetup1")->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("モノクロ"));

    const QString name = dir.filePath(QStringLiteral("info.txt"));
    fake.dialogs.saveNames = {name};
    action(*window, "Msave")->trigger();
    const QString written = test::infoFileText(name);
    // The two checks below look for text that must be absent and would pass on an empty file, so
    // the file has to hold something first.
    ASSERT_FALSE(written.isEmpty());
    EXPECT_FALSE(written.contains(QStringLiteral("モノクロ")));
    EXPECT_FALSE(written.contains(QStringLiteral("monochrome")));
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(DeviceInfoPageTest, SaveWritesWhatTheFieldsHoldUnderTheChosenName) {
    // "abc" is no width the screen could report; finding it in the file proves that saving takes
    // the text of the fields and does not ask the platform again.
    control<QLineEdit>("ESwidth")->setText(QStringLiteral("abc"));
    // Spaces, quotes and Japanese characters show that the name reaches the file system and the
    // Filename entry unchanged.
    const QString name = dir.filePath(QStringLiteral("my report \"1\" 情報.txt"));
    // One answer for each of the two saves; the third dialog finds none left and counts as
    // cancelled.
    fake.dialogs.saveNames = {name, name};
    action(*window, "Msave")->trigger();
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1u);
    const FileDialogSettings& settings = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(settings.title, QStringLiteral("色見本の印刷－情報の保存"));
    EXPECT_EQ(settings.filter, QStringLiteral("ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*"));
    EXPECT_EQ(settings.defaultExtension, QStringLiteral("txt"));
    EXPECT_EQ(settings.initialDir, dir.path());
    EXPECT_TRUE(settings.overwritePrompt);

    const QStringList lines = splitTextLines(test::infoFileText(name));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[System]"));
    // The file ends with a line break, so splitting yields an empty last element and the last key
    // stands at size() - 2.
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("ProgramName=Vexmira"));
    // The numbers in the keys count from 0 in the order shown: Printer_Names2 is the third
    // printer, and Display_Fonts3 the last of the four sorted screen fonts.
    for (const QString& line :
         {QStringLiteral("Program=vexmira"),
          QStringLiteral("Path=") + QDir::toNativeSeparators(dir.path()) + QDir::separator(),
          QStringLiteral("Filename=") + name, QStringLiteral("Display_Width=abc"),
          QStringLiteral("Printer_Pixels=600 x 600"), QStringLiteral("Printer_Paper=A4 210x297"),
          QStringLiteral("Printer_NowName=A4"), QStringLiteral("Printer_Names2=PDF"),
          QStringLiteral("Printer_PaperNames1=Letter"), QStringLiteral("Printer_Fonts0=A font"),
          QStringLiteral("Display_Fonts3=IPAPGothic")}) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    }

    // The toolbar button saves the same way (the backup it keeps of the
    // first report: tests/app/info_file_backup_test.cpp).
    control<QLineEdit>("ESwidth")->setText(QStringLiteral("second"));
    action(*window, "ToolButton7")->trigger();
    // The file's lines end in CR LF, whatever the platform.
    EXPECT_TRUE(test::infoFileText(name).contains(QStringLiteral("Display_Width=second\r\n")));

    // Cancelling writes nothing.
    action(*window, "Msave")->trigger();
    // The third dialog was opened, yet the folder still holds two files: the report and the backup
    // of the first one.
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 3u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(DeviceInfoPageTest, ViewWritesBesideTheProgramAndOpensThatFile) {
    // A folder with spaces, quotes and a Japanese character would break a path that was pasted
    // into a command line or a URL without encoding.
    QDir(dir.path()).mkdir(QStringLiteral("Program Files 'x' 色"));
    const QString folder = dir.filePath(QStringLiteral("Program Files 'x' 色"));
    page()->setProgramFilePath(folder + QStringLiteral("/vexmira"));
    action(*window, "Msave2")->trigger();
    const QString name = folder + QStringLiteral("/vexmira.inf");
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    // The shell receives a URL; converting it back must give exactly the name that was written, or
    // a viewer would open another file.
    EXPECT_TRUE(fake.shell.opened[0].isLocalFile());
    EXPECT_EQ(fake.shell.opened[0].toLocalFile(), name);
    EXPECT_TRUE(
        test::infoFileText(name).contains(QStringLiteral("Filename=") + name + QStringLiteral("\r\n")));
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

// An installed program's folder is not the user's to write: the view and
// print files go to the user's data folder, and the save dialog opens in
// the documents folder.
TEST_F(DeviceInfoPageTest, WithTheProgramInAReadOnlyFolderItsFilesGoToTheUsersDataFolder) {
    test::ReadOnlyFolder folder;
    if (folder.path().isEmpty()) GTEST_SKIP() << "no folder here refuses new files";
    // `home` is declared before the guard, so the folder outlives the variable that points to it.
    QTemporaryDir home;
    const test::EnvironmentGuard dataHome("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Must hold before anything is written, or the test would write into the real user's data
    // folder.
    ASSERT_TRUE(data.startsWith(home.path())) << data.toStdString();
    // The folder does not exist yet, so the view command has to create it before it can write.
    ASSERT_FALSE(QFileInfo::exists(data));
    page()->setProgramFilePath(folder.path() + QStringLiteral("/vexmira"));

    action(*window, "Msave2")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0].toLocalFile(), data + QStringLiteral("/vexmira.inf"));
    EXPECT_TRUE(test::infoFileText(data + QStringLiteral("/vexmira.inf"))
                    .contains(QStringLiteral("Filename=") + data + QStringLiteral("/vexmira.inf")));

    // Print1 is triggered with the information page in front. Its file is vexmira.INF and the
    // view's is vexmira.inf, two separate files where the file system tells case apart.
    window->pageTabs()->setCurrentWidget(page());
    action(*window, "Print1")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/vexmira.INF")));
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/vexmira.inf")));

    // nullopt cancels the dialog: just the folder it was opened with matters here.
    fake.dialogs.saveNames = {std::nullopt};
    action(*window, "Msave")->trigger();
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1u);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When there is no documents folder, the dialog falls back to the home folder; the expectation
    // follows whatever the machine has.
    EXPECT_EQ(fake.dialogs.fileDialogs[0].initialDir,
              QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

TEST_F(DeviceInfoPageTest, ViewWithNoWritableFolderReportsTheErrorAndOpensNothing) {
    test::ReadOnlyFolder folder;
    if (folder.path().isEmpty()) GTEST_SKIP() << "no folder here refuses new files";
    // The user's data folder cannot be made either.
    const test::EnvironmentGuard dataHome("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    page()->setProgramFilePath(folder.path() + QStringLiteral("/vexmira"));
    action(*window, "Msave2")->trigger();
    EXPECT_TRUE(fake.shell.opened.empty());
    // Exactly one error for the whole attempt, although both the program's folder and the data
    // folder refuse the file. Its text has to name the folder so that the user can tell where the
    // write failed.
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_EQ(fake.dialogs.errors[0].caption, QStringLiteral("Vexmira"));
    EXPECT_TRUE(fake.dialogs.errors[0].text.contains(QDir::toNativeSeparators(folder.path())))
        << fake.dialogs.errors[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/vexmira.inf")));
}

TEST_F(DeviceInfoPageTest, PrintWritesTheFileAndPrintsItsLines) {
    window->pageTabs()->setCurrentWidget(page());
    // A cancelled setup must leave no trace, neither a job nor a file, so the file may be written
    // only after the user has confirmed.
    fake.dialogs.setupConfirms = false;
    action(*window, "Print1")->trigger();
    EXPECT_EQ(fake.dialogs.setupCount, 1);
    EXPECT_TRUE(fake.printer.jobs.empty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("vexmira.INF"))));

    fake.dialogs.setupConfirms = true;
    // Set on the printer beforehand to show that printing the information keeps whatever title is
    // there.
    fake.printer.setTitle(QStringLiteral("VEXMIRA:色見本の印刷"));
    action(*window, "Print1")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    const QStringList lines = readTextFileLines(dir.filePath(QStringLiteral("vexmira.INF")));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    const auto& job = fake.printer.jobs[0];
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:色見本の印刷"));  // no title of its own
    QStringList printed;
    for (const auto& call : job.calls) printed << call.text;
    // Empty lines take up space on the paper but draw nothing, so they are removed before the
    // comparison with the drawn texts.
    QStringList nonEmpty = lines;
    nonEmpty.removeAll(QString());
    EXPECT_EQ(printed, nonEmpty);
    EXPECT_EQ(printed.first(), QStringLiteral("[System]"));
    // Section headers and empty lines take their own line.
    EXPECT_EQ(job.calls.back().y1, (lines.size() - 2) * job.calls.back().font.height);
}

TEST_F(DeviceInfoPageTest, PrintPrintsNothingWhenTheFileCannotBeWritten) {
    test::ReadOnlyFolder folder;
    if (folder.path().isEmpty()) GTEST_SKIP() << "no folder here refuses new files";
    // Neither the program's folder nor the user's data folder takes the file.
    const test::EnvironmentGuard dataHome("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    page()->setProgramFilePath(folder.path() + QStringLiteral("/vexmira"));
    window->pageTabs()->setCurrentWidget(page());
    action(*window, "Print1")->trigger();
    // The file is written before the job begins, so a failed write must not leave even a started
    // job behind.
    EXPECT_EQ(fake.printer.beginCount, 0);
    EXPECT_EQ(fake.dialogs.errors.size(), 1u);
}

// Names from outside (a printer's papers and its own name, the faces'
// names) are shown with their control characters written out, and the
// information file holds what the page shows: one line per key, whatever
// a name holds, with the rest of its characters as they are.
TEST(DeviceInfoPageOutsideText, NamesAreWrittenOutOnThePageAndInTheFile) {
    // Does not use the fixture, whose window is built with harmless names: the names must be in
    // the fake before the window reads them.
    test::FakePlatform fake;
    QTemporaryDir dir;
    const QString evilPrinter = QStringLiteral("Evil\x1b[31mRED\x1b[0m");
    // Holds a line break and U+202E, which reverses the direction of the text after it, followed
    // by an ordinary Japanese character that has to survive as it is.
    const QString evilPaper = QStringLiteral("Photo\r\nL \u202E判");
    // Holds a bell character and then a real backslash. The backslash is doubled on output, so a
    // written-out \x07 cannot be confused with a name that contains those four characters.
    const QString evilFont = QStringLiteral("Face\x07\\x");
    fake.printer.printers = {evilPrinter, QStringLiteral("PDF")};
    fake.printer.paperNames = {QStringLiteral("A4"), evilPaper};
    // One key for each paper name, in the same order.
    fake.printer.paperKeys = {QStringLiteral("A4"), QStringLiteral("photo_l")};
    fake.printer.fonts = {evilFont};
    MainWindow window(fake.platform());
    DeviceInfoPage* page = window.deviceInfoPage();
    page->setProgramFilePath(dir.filePath(QStringLiteral("vexmira")));
    page->ShowDeviceInfo();

    auto* printers = page->findChild<QComboBox*>(QStringLiteral("CBPname"));
    auto* papers = page->findChild<QComboBox*>(QStringLiteral("Eppapername"));
    auto* fonts = page->findChild<QListWidget*>(QStringLiteral("LBprinter"));
    ASSERT_TRUE(printers && papers && fonts);
    EXPECT_EQ(printers->itemText(0), QStringLiteral("Evil\\e[31mRED\\e[0m"));
    EXPECT_EQ(papers->itemText(1), QStringLiteral("Photo\\r\\nL \\u202E判"));
    ASSERT_EQ(fonts->count(), 1);
    EXPECT_EQ(fonts->item(0)->text(), QStringLiteral("Face\\x07\\\\x"));
    // The printer's name also appears in the title, which therefore needs the same treatment.
    EXPECT_FALSE(window.windowTitle().contains(QChar(0x1b))) << window.windowTitle().toStdString();

    const QString name = dir.filePath(QStringLiteral("info.txt"));
    fake.dialogs.saveNames = {name};
    window.findChild<QAction*>(QStringLiteral("Msave"))->trigger();
    const QStringList lines = splitTextLines(test::infoFileText(name));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_Names0=Evil\\e[31mRED\\e[0m")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_PaperNames1=Photo\\r\\nL \\u202E判")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_Fonts0=Face\\x07\\\\x")));
    for (const QString& line : lines) {
        // Written raw, the line break in the paper's name would leave a line beginning with "L ",
        // which is neither empty, a section header nor a key with a value.
        EXPECT_TRUE(line.isEmpty() || line.startsWith(QLatin1Char('[')) || line.contains(QLatin1Char('=')))
            << "a name started a line of its own: " << line.toStdString();
        // The split has already taken out the real line ends, so a control character still found
        // here must have come from a name.
        for (const QChar c : line) EXPECT_FALSE(c.unicode() < 0x20 || c.unicode() == 0x202E) << line.toStdString();
    }
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

}  // namespace
}  // namespace vex
