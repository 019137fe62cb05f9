/*
 * Parses print-area command lines and runs the sheet they select against a fake printer and a
 * recording canvas, so no real device takes part. CommandLine does the parsing and the usage
 * checks, and its sheet then sizes, draws or prints with the fixture's context. That context
 * reflects the state of the fake printer, which is why a test can turn the page after parsing.
 */
#include <gtest/gtest.h>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "support/cli_sheet_test.h"
#include "support/program_arguments.h"

namespace vex {
namespace {

using test::arguments;

using PrintAreaCliTest = test::CliSheetTest;

TEST_F(PrintAreaCliTest, PngIsThePaintBoxOnThePage) {
    const CommandLine line(arguments({"--sheet", "print-area", "--export", "a.png", "--size", "950x623"}));
    ASSERT_EQ(line.action(), CommandLine::Action::ExportPng);
    const CliSheet& sheet = line.sheet();
    ASSERT_EQ(sheet.name, QStringLiteral("print-area"));
    ASSERT_TRUE(sheet.boxSize);
    EXPECT_EQ(sheet.boxSize(context, line.parser(), line.size()), QSize(427, 603));
    // The same parsed line is asked again: orientation is read at the call, not when parsing. Both
    // boxes are 603 high and only the width changes, 427 to 854, still within the 950 asked for.
    fake.printer.setOrientation(Orientation::Landscape);
    EXPECT_EQ(sheet.boxSize(context, line.parser(), line.size()), QSize(854, 603));
}

TEST_F(PrintAreaCliTest, PrinterInfoSwitch) {
    struct Case {
        std::initializer_list<const char*> options;
        bool texts;
    };
    const Case cases[] = {
        {{"--sheet", "print-area", "--export", "a.png"}, true},
        {{"--sheet", "print-area", "--printer-info", "on", "--export", "a.png"}, true},
        {{"--sheet", "print-area", "--printer-info", "off", "--export", "a.png"}, false},
    };
    for (const Case& c : cases) {
        const CommandLine line(arguments(c.options));
        test::RecordingCanvas canvas;
        line.sheet().draw(context, line.parser(), canvas, QSize(427, 603));
        EXPECT_EQ(!canvas.texts().empty(), c.texts);
        // Rectangles are expected in every case, so "off" removes the texts and not the drawing.
        EXPECT_FALSE(canvas.rectangles().empty());
    }
}

TEST_F(PrintAreaCliTest, BadSwitchValuesAreUsageErrors) {
    EXPECT_THROW(CommandLine(arguments({"--sheet", "print-area", "--printer-info", "yes", "--print"})), UsageError);
    // The switch belongs to this sheet alone.
    EXPECT_THROW(CommandLine(arguments({"--printer-info", "off", "--print"})), UsageError);
}

TEST_F(PrintAreaCliTest, PrintKeepsTheOrientation) {
    fake.printer.setOrientation(Orientation::Landscape);
    const CommandLine line(arguments({"--sheet", "print-area", "--print"}));
    const auto& job = printJob(line);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    // The job must take the landscape set beforehand, and the printer must still have it
    // afterwards.
    EXPECT_EQ(job.orientation, Orientation::Landscape);
    EXPECT_EQ(job.title, QStringLiteral("VEXMIRA:印刷範囲の印刷"));
    EXPECT_EQ(fake.printer.orientation(), Orientation::Landscape);
}

}  // namespace
}  // namespace vex
