// The program's window on a Wayland compositor (weston) at the output's
// scale, through Qt's Wayland platform: the screen as the program reads it,
// and every page as the compositor shows it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/main_window.h"
#include "desktop/desktop_session.h"
#include "desktop/weston_picture.h"
#include "desktop/weston_session.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/screen.h"
#include "support/fake_platform.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;

class WaylandWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_WESTON();
        scale = westonSession()->scale();
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
    }

    int scale = 1;
    FakePrinter printer;
    QtScreen screen;
    QtDialogs dialogs;
    FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

// The output's scale reaches the program: Qt's device pixel ratio, and the
// device figures the information page reports (192 dpi and 2560 × 1600 at
// scale 2).
TEST_F(WaylandWindow, TheScreenIsReadAtTheOutputsScale) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    EXPECT_EQ(window->windowHandle()->devicePixelRatio(), scale);
    EXPECT_EQ(screen.devicePixelRatio(), scale);
    EXPECT_EQ(screen.absenceReason(), QString());
    EXPECT_EQ(effectivePixelsPerInch(screen), 96 * scale);
    EXPECT_EQ(screen.size(), QSize(1280 * scale, 800 * scale));
}

// Each of the six pages, once chosen, is what weston shows at the page's
// place: the compositor's picture matches the page drawn afresh, and is
// not blank. The whole window lies on the output.
TEST_F(WaylandWindow, EveryPageIsShownAsItDraws) {
    QTabWidget* pages = window->pageTabs();
    ASSERT_EQ(pages->count(), 6);
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(pages->tabText(page).toStdString());
        pages->setCurrentIndex(page);
        QWidget* shownPage = pages->currentWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPage->isVisible(); }, kBound));
        ShownPixels shown;
        QRect place;
        // The compositor shows the page once Qt has handed it a frame.
        const bool matched = QTest::qWaitFor(
            [&] {
                place = shownRect(shownPage);
                shown = compareWithScreenshot(westonScreenshot(), shownPage, place, scale);
                return shown.share() > 0.98;
            },
            kBound);
        EXPECT_TRUE(matched) << shown.matching << " of " << shown.compared
                             << " pixels as the page draws them";
        EXPECT_GT(shown.compared, 100'000 * scale * scale) << "the page is not on the output";
        EXPECT_GE(shown.colours, 8) << "the page shows " << shown.colours << " colours";
    }
    const QRect frame = westonWindow(window->windowTitle()).rect;
    EXPECT_TRUE(westonSession()->output().contains(frame))
        << "the window lies at (" << frame.x() << ", " << frame.y() << ") " << frame.width() << " x "
        << frame.height() << ", beyond the output";
}

}  // namespace
}  // namespace vex::test
