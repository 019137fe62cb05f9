// The program's window on a Wayland compositor (weston) at the output's
// scale, through Qt's Wayland platform: the screen as the program reads it,
// and every page as the compositor shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "desktop/desktop_session.h"
#include "desktop/weston_picture.h"
#include "desktop/weston_session.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/screen.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;
// A page at scale 2 takes seconds to shoot, draw and compare on a busy
// machine (under the sanitizers): a few rounds fit in this.
constexpr int kPageBound = 40'000;
constexpr int kWebColors = 3;  // the web colour page's tab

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
// not blank; so is the sheet of each page that has one. The whole window
// lies on the output.
TEST_F(WaylandWindow, EveryPageAndItsSheetIsShownAsItDraws) {
    QTabWidget* pages = window->pageTabs();
    ASSERT_EQ(pages->count(), 6);
    int sheets = 0;
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(pages->tabText(page).toStdString());
        pages->setCurrentIndex(page);
        QWidget* shownPage = pages->currentWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownPage->isVisible(); }, kBound));
        if (page == kWebColors) {
            // The web colour sheet draws the colours chosen: all of them.
            for (const char* button : {"SpeedButton1", "SBwebcolordisp"}) {
                auto* pressed = shownPage->findChild<QAbstractButton*>(QString::fromLatin1(button));
                ASSERT_NE(pressed, nullptr) << button;
                QTest::mouseClick(pressed, Qt::LeftButton);
            }
        }
        QList<QWidget*> sheetsShown;
        for (PaintBox* sheet : shownPage->findChildren<PaintBox*>())
            if (sheet->isVisible() && !sheet->size().isEmpty()) sheetsShown << sheet;
        sheets += int(sheetsShown.size());
        const QList<QWidget*> parts = QList<QWidget*>{shownPage} + sheetsShown;
        QList<ShownPixels> shown;
        // The compositor shows the page once Qt has handed it a frame.
        const bool matched = QTest::qWaitFor(
            [&] {
                shown = compareWithScreenshot(westonScreenshot(), shownPage, sheetsShown);
                return std::all_of(shown.begin(), shown.end(),
                                   [](const ShownPixels& p) { return p.share() > 0.98; });
            },
            kPageBound);
        EXPECT_TRUE(matched) << "weston did not come to show the page as it draws";
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const std::string name = parts[i]->objectName().toStdString();
            EXPECT_GT(shown[i].share(), 0.98) << name << ": " << shown[i].matching << " of "
                                              << shown[i].compared << " pixels as it draws them";
            EXPECT_GT(shown[i].compared, 10'000 * scale * scale) << name << " is not on the output";
            // Not blank: black lines on white at least.
            EXPECT_GE(shown[i].colours, 2) << name << " shows " << shown[i].colours << " colour";
        }
    }
    // The colour samples, gradation, specified colours, web colours and
    // print area draw a sheet; the information page has none.
    EXPECT_EQ(sheets, 5);
    const QRect frame = westonWindow(window->windowTitle()).rect;
    EXPECT_TRUE(westonSession()->output().contains(frame))
        << "the window lies at (" << frame.x() << ", " << frame.y() << ") " << frame.width() << " x "
        << frame.height() << ", beyond the output";
}

}  // namespace
}  // namespace vex::test
