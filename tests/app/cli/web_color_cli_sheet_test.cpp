/*
 * Takes the options of the web sheet from the argument list to the drawn page. Each list becomes a
 * CommandLine, whose sheet offers a box size and a draw function that work from the fixture's
 * context and the line's own parser. Drawing goes to a canvas that records its calls and printing
 * to a fake printer that keeps its jobs, so the tests compare texts, rectangles and titles and not
 * pixels.
 */
#include <gtest/gtest.h>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "sheets/page_box.h"
#include "support/cli_sheet_test.h"
#include "support/program_arguments.h"

namespace vex {
namespace {

using test::arguments;

using WebColorCliTest = test::CliSheetTest;

TEST_F(WebColorCliTest, PngIsThePageShapedBoxInThePanel) {
    const CommandLine line(arguments({"--sheet", "web", "--export", "a.png", "--size", "950x623"}));
    ASSERT_EQ(line.sheet().name, QStringLiteral("web"));
    ASSERT_TRUE(line.sheet().boxSize);
    // A4 at 600 dpi turned to landscape: 7016 × 4960.
    EXPECT_EQ(line.sheet().boxSize(context, line.parser(), line.size()),
              fitPageBox(QSize(950, 623), 7016, 4960).size());
    // The box is worked out for landscape without turning the printer itself.
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

// Names are found whatever their case and the spaces around them. The grid of one row and two
// columns has two cells, so red, third in code order, is not drawn.
TEST_F(WebColorCliTest, SelectedNamesAreDrawnInListOrder) {
    const CommandLine line(
        arguments({"--sheet", "web", "--web-mode", "4", "--rows", "1", "--columns", "2", "--select",
                   "RED, blue,aqua", "--export", "a.png"}));
    test::RecordingCanvas canvas;
    line.sheet().draw(context, line.parser(), canvas, QSize(880, 623));
    // Code order: blue #0000FF, aqua #00FFFF, red #FF0000; one row of two.
    EXPECT_EQ(textsAfterHeader(canvas.calls), (QStringList{QStringLiteral("blue"), QStringLiteral("aqua")}));

    // Mode 3 goes by name: red comes before tan, although tan was given first and its code,
    // D2B48C, is the lower.
    const CommandLine labels(arguments(
        {"--sheet", "web", "--web-mode", "3", "--select", "tan,red", "--export", "a.png"}));
    test::RecordingCanvas labelled;
    labels.sheet().draw(context, labels.parser(), labelled, QSize(880, 623));
    EXPECT_EQ(textsAfterHeader(labelled.calls),
              (QStringList{QStringLiteral("red - #FF0000"), QStringLiteral("tan - #D2B48C")}));
}

TEST_F(WebColorCliTest, PrintOfAllWithTheStartGrid) {
    const CommandLine line(
        arguments({"--sheet", "web", "--select", "all", "--web-mode", "1", "--print"}));
    const auto& job = printJob(line);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:web色見本の印刷"));
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_FALSE(job.aborted);
    int swatches = 0;
    for (const auto& call : job.calls) {
        if (call.kind == test::RecordingCanvas::Kind::Rectangle) ++swatches;
    }
    // One rectangle is drawn for each cell of the grid used when no rows or columns are given, so
    // 56 counts cells and not the colours selected.
    EXPECT_EQ(swatches, 56);
    // The job was landscape, yet the printer is back in portrait afterwards.
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(WebColorCliTest, BadValuesAreUsageErrors) {
    // Rows of 0 and columns of 26 lie just outside what is accepted, and " , " holds no name once
    // it is split and trimmed.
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
    // The far ends that must still pass: 25 rows, 1 column and mode 6. lightgrey is a name in the
    // list while grey alone is refused above.
    EXPECT_NO_THROW(
        CommandLine(arguments({"--sheet", "web", "--rows", "25", "--columns", "1", "--web-mode",
                               "6", "--select", "lightgrey", "--print"})));
}

}  // namespace
}  // namespace vex
