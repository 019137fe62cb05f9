// A keyboard-only user: every key goes through the X server (xdotool key) to
// the window that has the focus, as a user's keys come. Tab reaches every
// control of a page in reading order, the page keys change the page from
// any control, Enter adds a colour, the keypad types by keyboard, Ctrl+P
// prints, Ctrl+Q quits and Alt+C cancels a print.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <memory>

#include "app/main_window.h"
#include "app/progress_dialog.h"
#include "desktop/desktop_session.h"
#include "desktop/x_properties.h"
#include "entry/color_list_panel.h"
#include "entry/user_color_page.h"
#include "platform/qt_screen.h"
#include "support/fake_platform.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;

enum Tab { ColorSamples, Gradation, SpecifiedColors, WebColors, PrintArea, DeviceInfo };

class KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_DESKTOP();
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return xActiveWindow() == xWindowOf(window.get()) && window->isActiveWindow(); },
            kBound))
            << "the window did not get the focus";
    }

    // Sends keys ("Tab", "ctrl+Next") through the server to the focused
    // window and waits until `done` holds.
    bool key(const QString& keys, const std::function<bool()>& done) {
        if (!xdotool({QStringLiteral("key"), keys})) return false;
        return QTest::qWaitFor(done, kBound);
    }
    // Presses Tab and returns the control that takes the focus.
    QWidget* tab() {
        QWidget* before = QApplication::focusWidget();
        key(QStringLiteral("Tab"), [before] { return QApplication::focusWidget() != before; });
        return QApplication::focusWidget();
    }
    // Presses Tab until a control of that name has the focus.
    bool tabTo(const char* name) {
        for (int i = 0; i < 60; ++i) {
            if (const QWidget* w = QApplication::focusWidget();
                w && w->objectName() == QString::fromLatin1(name))
                return true;
            tab();
        }
        return false;
    }
    // Goes to the page with Ctrl+PgDn only.
    bool goToPage(int page) {
        for (int i = 0; i < 6 && window->pageTabs()->currentIndex() != page; ++i) {
            const int before = window->pageTabs()->currentIndex();
            key(QStringLiteral("ctrl+Next"),
                [this, before] { return window->pageTabs()->currentIndex() != before; });
        }
        return window->pageTabs()->currentIndex() == page;
    }
    template <typename W>
    W* control(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    FakePrinter printer;
    QtScreen screen;
    ScriptedDialogs dialogs;
    FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

// From the tabs, Tab visits a page's controls in reading order (rows top to
// bottom, each left to right), buttons and the keypad included.
TEST_F(KeyboardTest, TabReachesEveryControlOfAPageInReadingOrder) {
    QStringList keypad;
    for (int d = 0; d < 16; ++d) keypad << QStringLiteral("SB_") + QString::number(d, 16).toUpper();
    const struct {
        Tab page;
        QStringList order;
    } pages[] = {
        {Gradation,
         QStringList{"SBdisp", "SBR", "ER", "SBG", "EG", "SBB", "EB", "E16"} + keypad +
             QStringList{"SpinEdit1"}},
        {SpecifiedColors,
         {"Ecolorset", "SBcolor", "ListBox1", "SBcoloradd", "SBdelete", "SBup", "SBdown",
          "SBloadcolor", "SBsavecolor", "SBcolorset"}},
        {WebColors,
         {"SBwebcolordisp", "CBwebcolorName", "SEwebTATE", "SEwebYOKO", "SpeedButton1",
          "SpeedButton2", "SpinEdit2", "ListBoxWebName"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.order.constFirst().toStdString());
        ASSERT_TRUE(goToPage(p.page));
        // The page keys leave the focus on the tabs; the page's first
        // control comes next.
        ASSERT_EQ(QApplication::focusWidget(), window->pageTabs()->tabBar());
        QStringList visited;
        for (qsizetype i = 0; i < p.order.size(); ++i) {
            const QWidget* w = tab();
            visited << (w ? w->objectName() : QStringLiteral("(none)"));
        }
        EXPECT_EQ(visited, p.order);
    }
}

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp change the page from any
// control, the web colour page's label-mode box and list included, and
// change nothing in the control.
TEST_F(KeyboardTest, ThePageKeysChangeThePageFromAnyControl) {
    ASSERT_TRUE(goToPage(WebColors));
    auto* labelMode = control<QComboBox>("CBwebcolorName");
    auto* list = control<QAbstractItemView>("ListBoxWebName");
    const struct {
        const char* focus;
        const char* keys;
        int page;
    } cases[] = {
        {"CBwebcolorName", "ctrl+Next", PrintArea},   {"CBwebcolorName", "ctrl+Prior", SpecifiedColors},
        {"CBwebcolorName", "ctrl+Tab", PrintArea},    {"CBwebcolorName", "ctrl+shift+Tab", SpecifiedColors},
        {"ListBoxWebName", "ctrl+Next", PrintArea},   {"ListBoxWebName", "ctrl+Prior", SpecifiedColors},
        {"ListBoxWebName", "ctrl+Tab", PrintArea},    {"ListBoxWebName", "ctrl+shift+Tab", SpecifiedColors},
        {"SEwebTATE", "ctrl+Next", PrintArea},        {"SEwebTATE", "ctrl+shift+Tab", SpecifiedColors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + c.keys);
        window->pageTabs()->setCurrentIndex(WebColors);
        control<QWidget>(c.focus)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == control<QWidget>(c.focus); }, kBound));
        const int mode = labelMode->currentIndex();
        const QModelIndex current = list->currentIndex();
        EXPECT_TRUE(key(QString::fromLatin1(c.keys),
                        [&] { return window->pageTabs()->currentIndex() != WebColors; }));
        EXPECT_EQ(window->pageTabs()->currentIndex(), c.page);
        EXPECT_EQ(labelMode->currentIndex(), mode);
        EXPECT_EQ(list->currentIndex(), current);
    }
    // Round the end: from the last page to the first and back.
    window->pageTabs()->setCurrentIndex(DeviceInfo);
    EXPECT_TRUE(key(QStringLiteral("ctrl+Tab"),
                    [&] { return window->pageTabs()->currentIndex() == ColorSamples; }));
    EXPECT_TRUE(key(QStringLiteral("ctrl+Prior"),
                    [&] { return window->pageTabs()->currentIndex() == DeviceInfo; }));
}

// A colour added, added again, moved and deleted by keys alone.
TEST_F(KeyboardTest, AColourIsAddedByKeysAlone) {
    ASSERT_TRUE(goToPage(SpecifiedColors));
    ColorListPanel* panel = window->findChild<ColorListPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tabTo("Ecolorset"));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                         QStringLiteral("FF8000")}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->colorEntry()->text() == QStringLiteral("FF8000"); }, kBound));
    // Enter in the entry adds it.
    EXPECT_TRUE(key(QStringLiteral("Return"), [&] { return panel->items().size() == 1; }));
    EXPECT_EQ(panel->items(), QStringList{QStringLiteral("FF8000")});
    // The add button, reached by Tab and pressed with the space bar.
    ASSERT_TRUE(tabTo("SBcoloradd"));
    EXPECT_TRUE(key(QStringLiteral("space"), [&] { return panel->items().size() == 2; }));
    // The delete button likewise.
    ASSERT_TRUE(tabTo("SBdelete"));
    EXPECT_TRUE(key(QStringLiteral("space"), [&] { return panel->items().size() == 1; }));
    EXPECT_TRUE(dialogs.errors.empty());
}

// The printer status group's command, reached by Tab on the information
// page and pressed with the space bar, asks the printer itself.
TEST_F(KeyboardTest, ThePrinterIsAskedForItsStatusByKeysAlone) {
    PrinterStatus queue;
    queue.makeAndModel = QStringLiteral("Queue Model");
    queue.state = PrinterState::Idle;
    printer.status = queue;
    auto asked = std::make_shared<std::atomic<int>>(0);
    printer.deviceQuestion = [asked] {
        ++*asked;
        PrinterStatus device;
        device.makeAndModel = QStringLiteral("Asked Model");
        device.state = PrinterState::Idle;
        return device;
    };
    ASSERT_TRUE(goToPage(DeviceInfo));
    ASSERT_TRUE(tabTo("BPstatus"));
    EXPECT_TRUE(key(QStringLiteral("space"), [&] { return asked->load() == 1; }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto labels = window->findChildren<QLabel*>();
            return std::any_of(labels.begin(), labels.end(),
                               [](const QLabel* l) { return l->text() == QStringLiteral("Asked Model"); });
        },
        kBound));
    EXPECT_TRUE(dialogs.errors.empty());
}

// The hexadecimal keypad types into the edit that had the focus when Tab
// took it to the keypad; a click types where the focus is, as before.
TEST_F(KeyboardTest, TheKeypadTypesByKeyboardIntoTheEditBeforeIt) {
    ASSERT_TRUE(goToPage(Gradation));
    auto* interval = control<QLineEdit>("E16");
    ASSERT_TRUE(tabTo("E16"));
    // The edit keeps its caret at the end of its text ("FF").
    ASSERT_TRUE(tabTo("SB_A"));
    EXPECT_TRUE(key(QStringLiteral("space"), [&] { return interval->text() == QStringLiteral("FFA"); }))
        << interval->text().toStdString();
    ASSERT_TRUE(tabTo("SB_B"));
    EXPECT_TRUE(key(QStringLiteral("space"), [&] { return interval->text() == QStringLiteral("FFAB"); }))
        << interval->text().toStdString();
}

// Ctrl+P prints the active page and Ctrl+Q ends the program, both shown
// beside their menu items.
TEST_F(KeyboardTest, CtrlPPrintsAndCtrlQQuits) {
    auto* print = window->findChild<QAction*>(QStringLiteral("Print1"));
    auto* exit = window->findChild<QAction*>(QStringLiteral("Exit1"));
    EXPECT_EQ(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    window->pageTabs()->setCurrentIndex(PrintArea);
    EXPECT_TRUE(key(QStringLiteral("ctrl+p"), [&] { return printer.jobs.size() == 1; }));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs.front().title, QStringLiteral("VEXMIRA:印刷範囲の印刷"));
    EXPECT_TRUE(key(QStringLiteral("ctrl+q"), [&] { return !window->isVisible(); }));
}

// The progress dialog's mnemonic: Alt+C, the key of キャンセル(&C), cancels
// the print.
TEST_F(KeyboardTest, AltCCancelsAPrint) {
    bool cancelled = false;
    printer.onBegin = [&] {
        auto* progress = window->findChild<ProgressDialog*>(QStringLiteral("Form2"));
        if (!progress || !QTest::qWaitForWindowExposed(progress, kBound)) {
            ADD_FAILURE() << "no progress dialog";
            return;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return xActiveWindow() == xWindowOf(progress); }, kBound))
            << "the progress dialog does not have the focus";
        cancelled = key(QStringLiteral("alt+c"), [&] { return window->can(); });
    };
    window->pageTabs()->setCurrentIndex(ColorSamples);
    EXPECT_TRUE(key(QStringLiteral("ctrl+p"), [&] { return printer.jobs.size() == 1; }));
    EXPECT_TRUE(cancelled) << "Alt+C did not cancel";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.front().aborted);
}

// openbox draws a close box on every window, the progress dialog's
// included: clicked, it cancels the print as the cancel button does, and
// the dialog stays until the job ends.
TEST_F(KeyboardTest, TheProgressDialogsCloseBoxCancelsThePrint) {
    bool cancelled = false;
    printer.onBegin = [&] {
        auto* progress = window->findChild<ProgressDialog*>(QStringLiteral("Form2"));
        if (!progress || !QTest::qWaitForWindowExposed(progress, kBound)) {
            ADD_FAILURE() << "no progress dialog";
            return;
        }
        const XWindow id = xWindowOf(progress);
        QRect frame;
        QList<qulonglong> extents;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                extents = xNumbers(id, "_NET_FRAME_EXTENTS");
                frame = xFrameRect(id);
                return extents.size() == 4 && extents[2] > 0 && frame.isValid();
            },
            kBound));
        // The close box is the rightmost button of openbox's title bar.
        const int title = int(extents[2]);
        const QPoint close(frame.right() - int(extents[1]) - title / 2, frame.top() + title / 2);
        ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(close.x()),
                             QString::number(close.y()), QStringLiteral("click"), QStringLiteral("1")}));
        cancelled = QTest::qWaitFor([&] { return window->can(); }, kBound);
        EXPECT_TRUE(progress->isVisible()) << "the close box closed the dialog before the job ended";
    };
    window->pageTabs()->setCurrentIndex(ColorSamples);
    EXPECT_TRUE(key(QStringLiteral("ctrl+p"), [&] { return printer.jobs.size() == 1; }));
    EXPECT_TRUE(cancelled) << "the close box did not cancel";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.front().aborted);
}

}  // namespace
}  // namespace vex::test
