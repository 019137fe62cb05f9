#include <gtest/gtest.h>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "platform/app_context.h"
#include "sheets/page_box.h"
#include "support/fake_platform.h"
#include "support/program_arguments.h"
#include "support/recording_canvas.h"

namespace vex {
namespace {

using test::arguments;

class WebColorCliTest : public ::testing::Test {
  protected:
    test::FakePlatform fake;
    AppContext context{fake.platform()};
    void SetUp() override { fake.printer.SetPrinterIndex(-1); }

    // The texts drawn after the header line.
    static QStringList cellTexts(const test::RecordingCanvas& canvas) {
        QStringList texts;
        const auto calls = canvas.texts();
        for (size_t i = 1; i < calls.size(); ++i) texts << calls[i].text;
        return texts;
    }
};

TEST_F(WebColorCliTest, PngIsThePageShapedBoxInThePanel) {
    const CommandLine line(arguments({"--sheet", "web", "--export", "a.png", "--size", "950x623"}));
    ASSERT_EQ(line.sheet().name, QStringLiteral("web"));
    ASSERT_TRUE(line.sheet().boxSize);
    // A4 at 600 dpi turned to landscape: 7016 × 4960.
    EXPECT_EQ(line.sheet().boxSize(context, line.parser(), line.size()),
              fitPageBox(QSize(950, 623), 7016, 4960).size());
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(WebColorCliTest, SelectedNamesAreDrawnInListOrder) {
    const CommandLine line(
        arguments({"--sheet", "web", "--web-mode", "4", "--rows", "1", "--columns", "2", "--select",
                   "RED, blue,aqua", "--export", "a.png"}));
    test::RecordingCanvas canvas;
    line.sheet().draw(context, line.parser(), canvas, QSize(880, 623));
    // Code order: blue #0000FF, aqua #00FFFF, red #FF0000; one row of two.
    EXPECT_EQ(cellTexts(canvas), (QStringList{QStringLiteral("blue"), QStringLiteral("aqua")}));

    const CommandLine labels(arguments(
        {"--sheet", "web", "--web-mode", "3", "--select", "tan,red", "--export", "a.png"}));
    test::RecordingCanvas labelled;
    labels.sheet().draw(context, labels.parser(), labelled, QSize(880, 623));
    EXPECT_EQ(cellTexts(labelled),
              (QStringList{QStringLiteral("red - #FF0000"), QStringLiteral("tan - #D2B48C")}));
}

TEST_F(WebColorCliTest, PrintOfAllWithTheStartGrid) {
    const CommandLine line(
        arguments({"--sheet", "web", "--select", "all", "--web-mode", "1", "--print"}));
    line.sheet().print(context, line.parser());
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    const auto& job = fake.printer.jobs[0];
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:web色見本の印刷"));
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_FALSE(job.aborted);
    int swatches = 0;
    for (const auto& call : job.calls) {
        if (call.kind == test::RecordingCanvas::Kind::Rectangle) ++swatches;
    }
    EXPECT_EQ(swatches, 56);
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(WebColorCliTest, BadValuesAreUsageErrors) {
    const std::initializer_list<const char*> bad[] = {
        {"--sheet", "web", "--web-mode", "7", "--print"},
        {"--sheet", "web", "--web-mode", "-1", "--print"},
        {"--sheet", "web", "--rows", "0", "--print"},
        {"--sheet", "web", "--columns", "26", "--print"},
        {"--sheet", "web", "--rows", "seven", "--print"},
        {"--sheet", "web", "--select", "red,grey", "--print"},
        {"--sheet", "web", "--select", " , ", "--print"},
        {"--rows", "3", "--print"},  // belongs to the web sheet alone
    };
    for (const auto& options : bad) EXPECT_THROW(CommandLine(arguments(options)), UsageError);
    EXPECT_NO_THROW(
        CommandLine(arguments({"--sheet", "web", "--rows", "25", "--columns", "1", "--web-mode",
                               "6", "--select", "lightgrey", "--print"})));
}

}  // namespace
}  // namespace vex
