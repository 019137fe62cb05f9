// The window's print command prints the sheet of the page in front: for
// each page whose sheet the command could mistake for another's, the page
// the command prints is compared with what that page's own print routine
// puts on paper, and the pages' prints with each other.

#include <gtest/gtest.h>

#include <QAction>
#include <QTabWidget>
#include <functional>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "entry/color_list_panel.h"
#include "entry/gradation_page.h"
#include "entry/user_color_page.h"
#include "entry/web_color_page.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

using test::FakePrinter;
using test::RecordingCanvas;

// What a job put on paper, without the header's date and time: its title,
// orientation, every shape with its place and colour, and the texts but
// the first (the header line).
struct Printed {
    QString title;
    Orientation orientation;
    std::vector<std::tuple<int, int, int, int, int, TColor>> shapes;
    QStringList texts;
    bool operator==(const Printed&) const = default;
};

Printed printed(const FakePrinter::Job& job) {
    Printed p{job.title, job.orientation, {}, {}};
    bool header = true;
    for (const RecordingCanvas::Call& call : job.calls) {
        if (call.kind == RecordingCanvas::Kind::Text) {
            if (!header) p.texts << call.text;
            header = false;
            continue;
        }
        p.shapes.emplace_back(static_cast<int>(call.kind), call.x1, call.y1, call.x2, call.y2,
                              call.brush.color);
    }
    return p;
}

class PrintCommandPages : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(fake.platform());
        if (fake.printer.PrinterIndex() < 0) fake.printer.SetPrinterIndex(-1);
        window->specifiedColorPage()->colorList()->setItems(
            {QStringLiteral("0000FF"), QStringLiteral("F0CAA6"), QStringLiteral("FFFFFF")});
        window->webColorPage()->onSelectAllClicked();
    }

    // The one job `print` made.
    Printed jobOf(const std::function<void()>& print) {
        fake.printer.jobs.clear();
        print();
        EXPECT_TRUE(fake.dialogs.errors.empty());
        EXPECT_EQ(fake.printer.jobs.size(), 1u);
        if (fake.printer.jobs.size() != 1u) return {};
        EXPECT_FALSE(fake.printer.jobs.front().aborted);
        return printed(fake.printer.jobs.front());
    }

    test::FakePlatform fake;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PrintCommandPages, EachPagePrintsItsOwnSheet) {
    struct Case {
        const char* page;
        QWidget* widget;
        std::function<void()> routine;
    };
    const std::vector<Case> cases{
        {"gradation", window->gradationPage(), [&] { window->gradationPage()->PrintGradation(); }},
        {"specified colours", window->specifiedColorPage(),
         [&] { window->specifiedColorPage()->PrintSpecifiedColors(); }},
        {"web colours", window->webColorPage(), [&] { window->webColorPage()->PrintWebColors(); }},
    };
    std::vector<Printed> byCommand;
    for (const Case& c : cases) {
        for (const char* command : {"Print1", "ToolButton1"}) {
            window->pageTabs()->setCurrentWidget(c.widget);
            const Printed viaCommand = jobOf(
                [&] { window->findChild<QAction*>(QString::fromLatin1(command))->trigger(); });
            const Printed direct = jobOf(c.routine);
            EXPECT_FALSE(direct.shapes.empty()) << c.page;
            EXPECT_TRUE(viaCommand == direct) << c.page << " through " << command;
            if (QLatin1String(command) == QLatin1String("Print1")) byCommand.push_back(viaCommand);
        }
    }
    ASSERT_EQ(byCommand.size(), cases.size());
    for (std::size_t i = 0; i < byCommand.size(); ++i) {
        for (std::size_t j = i + 1; j < byCommand.size(); ++j) {
            EXPECT_FALSE(byCommand[i] == byCommand[j])
                << cases[i].page << " and " << cases[j].page << " print alike";
        }
    }
    EXPECT_EQ(byCommand[2].title, QStringLiteral("VEXMIRA:web色見本の印刷"));
}

}  // namespace
}  // namespace vex
