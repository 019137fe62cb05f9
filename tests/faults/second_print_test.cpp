// A print command while a print runs, on every page whose print lets
// messages through (its cancel polls): the second command is refused with
// the printer's busy error, and the running print comes out whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTimer>

#include "app/main_window.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "entry/web_color_page.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

enum class Sheet { ColorSamples, PrintArea, WebColors };

struct SecondPrintCase {
    const char* name;
    Sheet sheet;
    Orientation orientation;  // the printer's, before and after
};

void PrintTo(const SecondPrintCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondPrint : public ::testing::TestWithParam<SecondPrintCase> {};

TEST_P(SecondPrint, IsRefusedAsBusyAndTheRunningPrintGoesOn) {
    const SecondPrintCase& c = GetParam();
    test::FakePlatform fake;
    MainWindow window(fake.platform());
    window.webColorPage()->onSelectAllClicked();
    fake.printer.setOrientation(c.orientation);
    QWidget* page = c.sheet == Sheet::ColorSamples ? static_cast<QWidget*>(window.colorSamplePage())
                    : c.sheet == Sheet::PrintArea  ? static_cast<QWidget*>(window.printAreaPage())
                                                   : static_cast<QWidget*>(window.webColorPage());
    window.pageTabs()->setCurrentWidget(page);
    QAction* print = window.findChild<QAction*>(QStringLiteral("Print1"));
    // The second command arrives through the message queue, as a click
    // would, and runs at the print's first poll.
    fake.printer.onBegin = [&] { QTimer::singleShot(0, &window, [print] { print->trigger(); }); };
    window.findChild<QAction*>(QStringLiteral("ToolButton1"))->trigger();

    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_EQ(fake.dialogs.errors.front().caption, QStringLiteral("Vexmira"));
    EXPECT_EQ(fake.dialogs.errors.front().text, QStringLiteral("印刷実行中です."));
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_FALSE(fake.printer.jobs.front().aborted);
    EXPECT_FALSE(fake.printer.jobs.front().calls.empty());
    EXPECT_EQ(fake.printer.beginCount, 1);
    EXPECT_FALSE(fake.printer.Printing());
    EXPECT_EQ(fake.printer.orientation(), c.orientation);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SecondPrint,
    ::testing::Values(
        SecondPrintCase{"ColorSamples", Sheet::ColorSamples, Orientation::Portrait},
        SecondPrintCase{"ColorSamplesLandscape", Sheet::ColorSamples, Orientation::Landscape},
        SecondPrintCase{"PrintArea", Sheet::PrintArea, Orientation::Portrait},
        SecondPrintCase{"PrintAreaLandscape", Sheet::PrintArea, Orientation::Landscape},
        SecondPrintCase{"WebColors", Sheet::WebColors, Orientation::Portrait},
        SecondPrintCase{"WebColorsLandscape", Sheet::WebColors, Orientation::Landscape}),
    [](const ::testing::TestParamInfo<SecondPrintCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace vex
