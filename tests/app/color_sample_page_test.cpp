/*
 * Shows a real MainWindow on a fake platform and checks the colour sample page by its pixels, by
 * the calls the fake printer records and by the errors the fake dialogs collect. The fixture sets
 * the screen and shows the window before a test body runs, so changes a body makes to the fake
 * meet a window that is already up. Grabbing the paint box runs its paint code, which is how the
 * tests set off repaints and count what they cause. Printing goes through the window's commands
 * and has finished when the expectations read the results.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/pages/color_sample_page.h"
#include "app/progress_dialog.h"
#include "support/fake_platform.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

class ColorSamplePageTest : public ::testing::Test {
  protected:
    ColorSamplePageTest() {
        // Set before the window is built, as the window takes its geometry from the work area at
        // start-up.
        fake.screen.area = QRect(0, 0, 1000, 700);
        window = std::make_unique<MainWindow>(fake.platform());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        box = window->colorSamplePage()->paintBox();
    }

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Pixels of the colour sample box that are not white within the
    // column of the colour identifier names (sheet x 900 to 1000).
    int identifierColumnInk() {
        const QImage image = box->grab().toImage();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            // An image 500 wide starts at x = 451: nine tenths is 450, and the extra 1 steps past
            // the column's edge.
            for (int x = image.width() * 9 / 10 + 1; x < image.width(); ++x) {
                // The mask drops the alpha byte, so the colour alone decides.
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
            }
        }
        return ink;
    }

    // Declared before the window, so it is destroyed after it.
    test::FakePlatform fake;
    std::unique_ptr<MainWindow> window;
    PaintBox* box = nullptr;
};

TEST_F(ColorSamplePageTest, PaintShowsTheSheetAndRefreshesThePaperCaption) {
    int captions = 0;
    window->context().updatePaperCaption = [&captions] { ++captions; };
    const QImage image = box->grab().toImage();
    ASSERT_GT(image.width(), 100);
    // The middle of row 1's solid swatch is black, of row 10's red.
    const auto centre = [&](int u, int v) {
        // Scales sheet units (1000 by 1900) to the grabbed image: u = 145 lands on x = 72 in an
        // image 500 wide.
        return QPoint(static_cast<int>(image.width() * u / 1000),
                      static_cast<int>(image.height() * v / 1900));
    };
    EXPECT_EQ(image.pixel(centre(145, 245)) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.pixel(centre(145, 1145)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(centre(845, 245)) & 0xFFFFFF, 0xFFFFFFu);  // the clear column
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A click redraws the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(captions, 2);
}

TEST_F(ColorSamplePageTest, IdentifierNamesFollowTheSwitch) {
    EXPECT_GT(identifierColumnInk(), 0);
    action("MdelphiOff")->trigger();
    EXPECT_EQ(identifierColumnInk(), 0);

    window->onPrintClicked();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    for (const auto& call : fake.printer.jobs.back().calls) {
        EXPECT_NE(call.text, QStringLiteral("clBlack"));
        EXPECT_NE(call.text, QStringLiteral("bsSolid"));
    }
    action("MdelphiOn")->trigger();
    EXPECT_GT(identifierColumnInk(), 0);
}

TEST_F(ColorSamplePageTest, PaintErrorIsReportedOnceAndTheCursorComesBack) {
    fake.printer.printers.clear();  // the printer's name can no longer be read
    box->grab();
    // A second failing paint before the event loop is run; it must not add a second report.
    box->grab();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_EQ(fake.dialogs.errors.front().text, QStringLiteral("プリンタが選択されていません."));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ColorSamplePageTest, CancelButtonEndsThePrintWithNothingPrinted) {
    ProgressDialog* dialog = nullptr;
    QString caption;
    QString firstLine;
    // Runs inside the print, while the dialog exists; its texts are copied out because the dialog
    // is gone afterwards.
    fake.printer.onBegin = [&] {
        dialog = window->findChild<ProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        firstLine = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
        EXPECT_EQ(button->text(), QStringLiteral("キャンセル(&C)"));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    action("ToolButton1")->trigger();

    EXPECT_EQ(caption, QStringLiteral("Vexmira"));
    EXPECT_EQ(firstLine, QStringLiteral("色見本の印刷"));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_TRUE(fake.printer.jobs.front().aborted);
    EXPECT_TRUE(fake.dialogs.errors.empty());
    EXPECT_EQ(window->findChild<ProgressDialog*>(), nullptr);
    // Printing sets the paper to landscape, so a cancelled print has to turn it back.
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vex
