// A printer that refuses to begin the job, under the print command of every
// page: the standard error report with the printer's reason, no job, no
// progress box left, the orientation and the cursor as they were.

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "app/progress_dialog.h"
#include "device/device_info_page.h"
#include "entry/color_list_panel.h"
#include "entry/gradation_page.h"
#include "entry/user_color_page.h"
#include "entry/web_color_page.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

// Each case builds a main window on fake platform parts, arms the fake printer to refuse, then
// picks a page and triggers the window's print action. pageOf turns the case's Sheet into the tab
// to show, and the test reads the outcome from the errors and jobs the fakes hold. The refusal is
// set last in SetUp, after the window is built and its pages are filled.
enum class Sheet { ColorSamples, PrintArea, DeviceInfo, Gradation, SpecifiedColors, WebColors };

// `before` is set on the printer ahead of the print and expected again after it.
struct RefusedCase {
    const char* name;
    Sheet sheet;
    Orientation before;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// Without a default, a compiler that checks enum switches can point out a Sheet added with no page
// here.
QWidget* pageOf(MainWindow& window, Sheet sheet) {
    switch (sheet) {
        case Sheet::ColorSamples:
            return window.colorSamplePage();
        case Sheet::PrintArea:
            return window.printAreaPage();
        case Sheet::DeviceInfo:
            return window.deviceInfoPage();
        case Sheet::Gradation:
            return window.gradationPage();
        case Sheet::SpecifiedColors:
            return window.specifiedColorPage();
        case Sheet::WebColors:
            return window.webColorPage();
    }
    return nullptr;
}

class RefusedJob : public ::testing::TestWithParam<RefusedCase> {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(fake.platform());
        window->deviceInfoPage()->setProgramFilePath(dir.filePath(QStringLiteral("vexmira")));
        // Something to print on every page.
        window->specifiedColorPage()->colorList()->setItems({QStringLiteral("0000FF")});
        window->webColorPage()->onSelectAllClicked();
        // Set once the window exists, so nothing its construction does to the orientation can
        // replace the case's value.
        fake.printer.setOrientation(GetParam().before);
        fake.printer.refuseBegin = true;
    }

    QTemporaryDir dir;
    test::FakePlatform fake;
    // Declared after `fake` so that it is destroyed first, while the platform it was built on
    // still exists.
    std::unique_ptr<MainWindow> window;
};

TEST_P(RefusedJob, IsReportedAndLeavesNothingBehind) {
    // The tab comes first: the action is the same for every case, and only the current page tells
    // the cases apart.
    window->pageTabs()->setCurrentWidget(pageOf(*window, GetParam().sheet));
    window->findChild<QAction*>(QStringLiteral("Print1"))->trigger();
    // Fatal on a mismatch, because front() below needs an entry.
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_EQ(fake.dialogs.errors.front().caption, QStringLiteral("Vexmira"));
    EXPECT_EQ(fake.dialogs.errors.front().text, QStringLiteral("印刷を開始できません."));
    EXPECT_TRUE(fake.printer.jobs.empty());
    EXPECT_FALSE(fake.printer.Printing());
    // The search covers hidden children too, so a box that was closed but not deleted would fail
    // here.
    EXPECT_EQ(window->findChild<ProgressDialog*>(), nullptr);
    EXPECT_EQ(fake.printer.orientation(), GetParam().before);
    // Null means that every override cursor set during the print was restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Eleven cases: five sheets in both orientations, DeviceInfo in landscape only. The names become
// test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sheets, RefusedJob,
    ::testing::Values(
        RefusedCase{"ColorSamplesPortrait", Sheet::ColorSamples, Orientation::Portrait},
        RefusedCase{"ColorSamplesLandscape", Sheet::ColorSamples, Orientation::Landscape},
        RefusedCase{"PrintAreaPortrait", Sheet::PrintArea, Orientation::Portrait},
        RefusedCase{"PrintAreaLandscape", Sheet::PrintArea, Orientation::Landscape},
        RefusedCase{"DeviceInfo", Sheet::DeviceInfo, Orientation::Landscape},
        RefusedCase{"GradationPortrait", Sheet::Gradation, Orientation::Portrait},
        RefusedCase{"GradationLandscape", Sheet::Gradation, Orientation::Landscape},
        RefusedCase{"SpecifiedColorsPortrait", Sheet::SpecifiedColors, Orientation::Portrait},
        RefusedCase{"SpecifiedColorsLandscape", Sheet::SpecifiedColors, Orientation::Landscape},
        RefusedCase{"WebColorsPortrait", Sheet::WebColors, Orientation::Portrait},
        RefusedCase{"WebColorsLandscape", Sheet::WebColors, Orientation::Landscape}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
