/*
 * Builds MainWindow on a fake platform and checks start-up, tab pages, switches, command dispatch,
 * hints and layout through the named actions and widgets. Tests that need a certain printer or
 * work area set the fake first and then make the window, because the constructor selects the
 * printer and reads the area. Pages after the first are built on demand, so it matters whether a
 * tab has been shown or a command has needed its page. Results are read from the widgets and from
 * what the fake printer and dialogs record.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/main_window.h"
#include "app/pages/color_sample_page.h"
#include "device/device_info_page.h"
#include "entry/web_color_page.h"
#include "support/fake_platform.h"
#include "support/info_file_text.h"

namespace vex {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    // A member of the fixture, so it outlives the windows, which are locals of the tests.
    test::FakePlatform fake;

    // Not done in the fixture's constructor, so that a test can change the fake before the window
    // reads it.
    std::unique_ptr<MainWindow> makeWindow() {
        return std::make_unique<MainWindow>(fake.platform());
    }

    static QAction* action(MainWindow& window, const char* name) {
        // Searches the window's whole object tree by object name and gives null when there is no
        // such action.
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }
    static QMenu* menu(MainWindow& window, const char* name) {
        return window.findChild<QMenu*>(QString::fromLatin1(name));
    }
};

TEST_F(MainWindowTest, StartUpSelectsTheDefaultPrinterAndTakesTheWorkArea) {
    fake.printer.defaultIndex = 1;
    fake.screen.area = QRect(0, 0, 1920, 1040);
    auto window = makeWindow();
    EXPECT_EQ(fake.printer.PrinterIndex(), 1);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1920, 1040));
    // The window fills the work area by its geometry alone, not by the maximised state.
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(action(*window, "MPrinterName")->text(), QStringLiteral("PDF"));
    EXPECT_EQ(window->pageTabs()->currentIndex(), 0);
    EXPECT_TRUE(action(*window, "MdelphiOn")->isChecked());
    EXPECT_FALSE(action(*window, "MdelphiOff")->isChecked());
    EXPECT_TRUE(action(*window, "MprinterInfoOn")->isChecked());
    EXPECT_TRUE(fake.dialogs.errors.empty());

    // A second window shows that the area is read anew at each start and that an origin other than
    // 0, 0 is kept.
    fake.screen.area = QRect(40, 25, 1200, 700);
    auto second = makeWindow();
    EXPECT_EQ(second->geometry(), QRect(40, 25, 1200, 700));
}

TEST_F(MainWindowTest, StartUpFailsWhenNoPrinterCanBeSelected) {
    fake.printer.failSelect = true;
    // The exception leaves the constructor, so there is no window afterwards; the message is
    // therefore read from the class and not from an object.
    EXPECT_THROW(makeWindow(), StartupError);
    EXPECT_EQ(MainWindow::noPrinterMessage(),
              QStringLiteral("プリンタの設定が異常を知らせました。\n"
                             "「スタート－設定－プリンタ」で設定を確認して下さい。"));
}

// A print system that is gone or silent at start-up: the window starts on
// the printer it could choose and says why once it shows, once.
TEST_F(MainWindowTest, APrintSystemThatIsGoneIsReportedOnceAfterTheStart) {
    fake.printer.printSystemProblemText = QStringLiteral("印刷システムに接続できません: /run/cups/cups.sock: No such file");
    auto window = makeWindow();
    // Construction stays silent: the problem is held back until reportStartupProblems is called.
    EXPECT_TRUE(fake.dialogs.errors.empty());
    window->reportStartupProblems();
    // An ASSERT, as calling front() on an empty list would be undefined.
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_TRUE(fake.dialogs.errors.front().text.startsWith(fake.printer.printSystemProblemText));
    EXPECT_TRUE(fake.dialogs.errors.front().text.contains(QStringLiteral("PDF プリンタを使います")));
    window->reportStartupProblems();
    EXPECT_EQ(fake.dialogs.errors.size(), 1u);
}

TEST_F(MainWindowTest, SixPagesInTabOrderWithTheirCaptions) {
    auto window = makeWindow();
    QTabWidget* pages = window->pageTabs();
    const char* names[] = {"TabSheet1", "TabSheet4", "TabSheet5",
                           "TabSheet7", "TabSheet2", "TabSheet3"};
    const QString captions[] = {
        QStringLiteral("色見本の表示"),   QStringLiteral("階調見本の表示"),
        QStringLiteral("指定色の表示"),   QStringLiteral("Web色の表示"),
        QStringLiteral("印刷範囲の表示"), QStringLiteral("画面とプリンターの情報")};
    // The tabs are all there from the start, including those whose pages are not built yet.
    ASSERT_EQ(pages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        // Showing a tab builds its page in the tab's place.
        pages->setCurrentIndex(i);
        // Putting the built page into its tab must not move the selection.
        EXPECT_EQ(pages->currentIndex(), i);
        EXPECT_EQ(pages->widget(i)->objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(pages->tabText(i), captions[i]);
    }
    EXPECT_EQ(
        pages->widget(0)->statusTip(),
        QStringLiteral(
            "色見本を表示します。印刷時は用紙を横に設定し、用紙に収まる大きさに調整します。"));
    EXPECT_EQ(pages->widget(0)->property("helpContext").toInt(), 27);
    EXPECT_EQ(pages->widget(5)->property("helpContext").toInt(), 10004);
}

TEST_F(MainWindowTest, PagesBeyondTheFirstAreBuiltWhenFirstNeeded) {
    fake.printer.defaultIndex = 1;
    auto window = makeWindow();
    const char* later[] = {"TabSheet4", "TabSheet5", "TabSheet7", "TabSheet2", "TabSheet3"};
    for (const char* name : later)
        EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The title names the printer from the start, and follows a printer
    // chosen in the setup before the information page exists.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vexmira [PDF]"));
    // Stands in for a user choosing another printer: the fake setup dialog runs this on the
    // printer.
    fake.dialogs.setupAction = [](Printer& printer) { printer.SetPrinterIndex(0); };
    action(*window, "PrintSetup1")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vexmira [Office Printer]"));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("TabSheet3")), nullptr);

    // A command that needs a page builds it, readied as at start-up, and
    // leaves the page on show alone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("info.txt"));
    fake.dialogs.saveNames = {name};
    action(*window, "Msave")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(window->pageTabs()->currentIndex(), 0);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("TabSheet3")), nullptr);
    ASSERT_TRUE(QFile::exists(name));
    // Filled from the printer (its fonts are read only when the page is filled).
    const QString text = test::infoFileText(name);
    EXPECT_TRUE(text.contains(QStringLiteral("IPAPGothic"))) << text.toStdString();

    // Showing a tab builds its page once, in the tab's place, current.
    QSignalSpy changes(window->pageTabs(), &QTabWidget::currentChanged);
    // The page is built during this switch, yet listeners must see a single change and none from
    // the page being put in place.
    window->pageTabs()->setCurrentIndex(3);
    EXPECT_EQ(changes.count(), 1);
    // Kept to prove that coming back to the tab shows the same object.
    QWidget* web = window->pageTabs()->currentWidget();
    EXPECT_EQ(web->objectName(), QStringLiteral("TabSheet7"));
    EXPECT_EQ(static_cast<QWidget*>(window->webColorPage()), web);
    window->pageTabs()->setCurrentIndex(0);
    window->pageTabs()->setCurrentIndex(3);
    EXPECT_EQ(window->pageTabs()->currentWidget(), web);
    // Finding one page by this name shows that the second visit built no other.
    EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("TabSheet7")).size(), 1);
}

TEST_F(MainWindowTest, EitherSwitchItemFlipsTheSwitch) {
    auto window = makeWindow();
    // The switch starts on. The four triggers below (on, on, off, off) give off, on, off, on: the
    // item chosen does not matter, as each trigger flips the state.
    QAction* on = action(*window, "MdelphiOn");
    QAction* off = action(*window, "MdelphiOff");
    // Choosing the item that is already checked hides the names.
    on->trigger();
    EXPECT_FALSE(window->identifierNamesOn());
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(off->isChecked());
    on->trigger();
    EXPECT_TRUE(window->identifierNamesOn());
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    off->trigger();
    EXPECT_FALSE(window->identifierNamesOn());
    off->trigger();
    EXPECT_TRUE(window->identifierNamesOn());
    // The context must report the same state as the window.
    EXPECT_TRUE(window->context().identifierNames());

    QAction* infoOn = action(*window, "MprinterInfoOn");
    QAction* infoOff = action(*window, "MprinterInfoOff");
    infoOff->trigger();
    EXPECT_FALSE(window->printerInfoOn());
    EXPECT_FALSE(window->context().printerInfo());
    EXPECT_TRUE(infoOff->isChecked());
    // The switch is off at this point, so two flips take it on and back to off.
    infoOn->trigger();
    infoOn->trigger();
    EXPECT_FALSE(window->printerInfoOn());
    EXPECT_TRUE(infoOff->isChecked());
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(MainWindowTest, SwitchSubmenusAreEnabledByPage) {
    auto window = makeWindow();
    QMenu* delphi = menu(*window, "Mdelphi");
    QMenu* info = menu(*window, "MprinterInfo");
    struct Case {
        int tab;
        bool delphiEnabled, infoEnabled;
    };
    // Tab 0 enables the first submenu, tab 4 the second, and tabs 1 and 5 neither. Tab 4 comes
    // twice to show that its submenu is enabled again after it was disabled.
    const Case cases[] = {{4, false, true}, {1, false, false}, {0, true, false}, {5, false, false},
                          {4, false, true}};
    EXPECT_TRUE(delphi->menuAction()->isEnabled());
    EXPECT_FALSE(info->menuAction()->isEnabled());
    for (const Case& c : cases) {
        window->pageTabs()->setCurrentIndex(c.tab);
        EXPECT_EQ(delphi->menuAction()->isEnabled(), c.delphiEnabled) << c.tab;
        EXPECT_EQ(info->menuAction()->isEnabled(), c.infoEnabled) << c.tab;
    }
}

TEST_F(MainWindowTest, PrintCommandGoesToTheActivePageFromEveryItem) {
    auto window = makeWindow();
    // Every page's routine reports through the standard error report when
    // it fails; here the dispatch must reach exactly one routine per command.
    window->pageTabs()->setCurrentIndex(0);
    // A print now fails at its begin, so one command should leave one error and three commands
    // should raise the count by 3. An item that reached no routine, or two of them, would change
    // the total.
    fake.printer.refuseBegin = true;
    const int before = static_cast<int>(fake.dialogs.errors.size());
    for (const char* item : {"Print1", "Print2", "ToolButton1"}) action(*window, item)->trigger();
    EXPECT_EQ(static_cast<int>(fake.dialogs.errors.size()), before + 3);
    // A refused begin must leave no job open.
    EXPECT_EQ(fake.printer.Printing(), false);
}

TEST_F(MainWindowTest, LeftInformationPanelTakesHalfTheWidthLessTheSplitter) {
    // 801 - 3 = 798 halves to 399; 800 - 3 = 797 halves to 398, with the remainder dropped.
    EXPECT_EQ(leftPanelWidth(801, 3), 399);
    EXPECT_EQ(leftPanelWidth(800, 3), 398);
    auto window = makeWindow();
    window->show();
    window->resize(801, 600);
    QCoreApplication::processEvents();
    window->pageTabs()->setCurrentWidget(window->deviceInfoPage());
    QCoreApplication::processEvents();
    // Just the height changes, so the window is resized again with the page on show while the
    // requested width stays 801.
    window->resize(801, 601);
    QCoreApplication::processEvents();
    const int splitter = window->deviceInfoPage()->splitterWidth();
    EXPECT_EQ(splitter, 3);
    // Works from the window's actual width, as the window system may not grant the 801 asked for.
    EXPECT_EQ(window->deviceInfoPage()->screenHalf()->width(),
              leftPanelWidth(window->width(), splitter));
}

TEST_F(MainWindowTest, StatusBarShowsTheStatusPartOfHints) {
    auto window = makeWindow();
    QStatusBar* bar = window->statusBar();
    ASSERT_EQ(bar->objectName(), QStringLiteral("StatusBar1"));
    QAction* print = action(*window, "ToolButton1");
    EXPECT_EQ(print->toolTip(), QStringLiteral("印刷"));
    EXPECT_EQ(print->statusTip(), QStringLiteral("印刷します。"));
    // A menu item's whole hint goes to the status bar.
    print->showStatusText(window.get());
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("印刷します。"));
    action(*window, "Exit1")->showStatusText(window.get());
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("終了します。ご利用ありがとうございました。"));
    // An empty tip is how Qt takes a hint back, for example when the pointer leaves an item; it
    // has to clear the message.
    QStatusTipEvent empty{QString()};
    QCoreApplication::sendEvent(window.get(), &empty);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    // The hint has two parts split by a bar; the part after the bar goes to the status bar.
    window->ShowHint(QStringLiteral("用紙|用紙を設定します。"));
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("用紙を設定します。"));
}

TEST_F(MainWindowTest, HelpButtonDoesNothingAndExitCloses) {
    auto window = makeWindow();
    // Shown first, since the test tells a closed window from an open one by its visibility.
    window->show();
    const QRect before = window->geometry();
    action(*window, "ToolButton9")->trigger();
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(fake.dialogs.setupCount, 0);
    EXPECT_EQ(window->geometry(), before);
    EXPECT_TRUE(window->isVisible());
    // Closing hides the window, but the test still owns the object, so isVisible can be read
    // afterwards.
    action(*window, "Exit1")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, MenusToolbarAndPaperButtonAreInPlace) {
    auto window = makeWindow();
    QMenuBar* bar = window->menuBar();
    QStringList titles;
    // The last title is not a fixed caption: it names the selected printer, here the fake's
    // default.
    for (QAction* item : bar->actions()) titles << item->text();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("設定(&S)"),
                           QStringLiteral("ヘルプ(&H)"), QStringLiteral("Office Printer")}));
    QToolButton* paper = window->findChild<QToolButton*>(QStringLiteral("Lpaper"));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->width(), 264);
    EXPECT_EQ(paper->toolTip(), QStringLiteral("印刷用紙の設定"));
    QToolBar* toolbar = window->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->iconSize(), QSize(20, 20));
    for (const char* name : {"ToolButton1", "ToolButton3", "ToolButton5", "ToolButton7",
                             "ToolButtonProof", "ToolButton9", "ToolButton4"}) {
        QAction* button = action(*window, name);
        // An ASSERT, so that a missing action ends the test before the null pointer is used.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
    }
}

// The paper caption reads from the left, four pixels in, not centred.
TEST_F(MainWindowTest, PaperCaptionStartsFourPixelsFromTheLeftEdge) {
    auto window = makeWindow();
    QToolButton* paper = window->findChild<QToolButton*>(QStringLiteral("Lpaper"));
    ASSERT_NE(paper, nullptr);
    // A short known text replaces the caption set at start-up, so the limit on the right edge
    // below can hold.
    paper->setText(QStringLiteral("A4 210x297"));
    QImage image(paper->size(), QImage::Format_RGB32);
    paper->render(&image);
    // Sampled one pixel in at mid-height, left of where the caption may start, and so taken as the
    // plain background colour.
    const QRgb background = image.pixel(1, image.height() / 2);
    int left = -1;
    int right = -1;
    // Goes through the columns from left to right. The first column with a differing pixel sets
    // left, and right moves on to the last such column; one pixel settles a column, hence the
    // break.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == background) continue;
            if (left < 0) left = x;
            right = x;
            break;
        }
    }
    // left is still -1 when no pixel differed from the background.
    ASSERT_GE(left, 0) << "no caption drawn";
    EXPECT_GE(left, 4);
    // Two pixels of room beyond the 4, since a glyph's ink may begin a little inside its cell.
    EXPECT_LE(left, 6);
    // A centred caption of this length would start near the middle.
    EXPECT_LT(right, paper->width() / 2);
}

}  // namespace
}  // namespace vex
