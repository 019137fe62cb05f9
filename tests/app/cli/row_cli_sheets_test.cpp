/*
 * Takes the two sheets made of colour rows, gradation and specified, from their command-line
 * options to exported pixels and recorded print jobs. CommandLine checks the gradation values
 * while parsing, so a wrong one throws before a sheet runs, while the colour list file is read
 * only when the sheet draws or prints. Exports are judged by a pixel inside a swatch and prints by
 * the texts in the fake printer's jobs, which pile up within a test in the order printed.
 */
#include <gtest/gtest.h>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "entry/color_list_storage.h"
#include "sheets/page_box.h"
#include "sheets/sheet_scale.h"
#include "sheets/user_color_rows.h"
#include "support/cli_sheet_test.h"
#include "support/program_arguments.h"

namespace vex {
namespace {

using test::arguments;

class RowCliSheetsTest : public test::CliSheetTest {
  protected:
    // Reads one pixel inside the swatch of a row, counted from 1. The point is given in sheet
    // units, x 145 and y 245 for row 1 or 345 for row 2, and scaled to the size of the image.
    static QColor solidSwatch(const QImage& image, int row) {
        const SheetScale scale(image.width(), image.height());
        return image.pixelColor(scale.x(145), scale.y(100 * row + 145));
    }
    // Hides the base class's function of the same name, so the call inside has to be qualified.
    // The result is null when the job holds no such text.
    static const test::RecordingCanvas::Call* findText(const test::FakePrinter::Job& job,
                                                       const char* text) {
        return CliSheetTest::findText(job, QString::fromLatin1(text));
    }
};

TEST_F(RowCliSheetsTest, GradationStartIsTheEditsJoinedSoFFFirstIsBlue) {
    const CommandLine blue(arguments(
        {"--sheet", "gradation", "--start", "FF0000", "--export", "a.png", "--size", "700x600"}));
    ASSERT_EQ(blue.sheet().name, QStringLiteral("gradation"));
    const QImage image = exportImage(blue);
    EXPECT_EQ(image.size(), fitPageBox(QSize(700, 600), 7016, 4960).size());
    EXPECT_EQ(solidSwatch(image, 1), QColor(0, 0, 255));

    const CommandLine red(arguments({"--sheet", "gradation", "--start", "0000FF", "--print"}));
    red.sheet().print(context, red.parser());
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_NE(findText(fake.printer.jobs[0], "CLRED"), nullptr);
    EXPECT_EQ(fake.printer.jobs[0].orientation, Orientation::Landscape);
    // The sheet prints in landscape, yet the printer must be back in portrait for whatever is
    // printed next.
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);
}

TEST_F(RowCliSheetsTest, GradationIntervalAndCountAsTheWindowReadsThem) {
    const CommandLine white(arguments({"--sheet", "gradation", "--start", "FFFF00", "--interval",
                                       "000100", "--count", "2", "--print"}));
    white.sheet().print(context, white.parser());
    const auto* label = findText(fake.printer.jobs.at(0), "CLWHITE");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.color, clBlack);

    // The interval edit's six characters and the spin box's four are the most.
    const CommandLine widest(arguments({"--sheet", "gradation", "--start", "00000000FF",
                                        "--interval", "000001", "--count", "0016", "--print"}));
    // Ten digits are accepted for the start because the leading zeros add nothing. Row 1 is FF,
    // which is red, and row 16 is FF + 15 × 1 = 10E. This is the fixture's second job, hence index
    // 1.
    widest.sheet().print(context, widest.parser());
    EXPECT_NE(findText(fake.printer.jobs.at(1), "CLRED"), nullptr);
    EXPECT_NE(findText(fake.printer.jobs.at(1), "$0000010E"), nullptr);  // the 16th row

    EXPECT_THROW(CommandLine(arguments({"--start", "FF", "--print"})),
                 UsageError);  // gradation's own option
}

// Values the window would draw some fallback for are a wrong command line:
// --help promises 1-16 rows and hexadecimal colours.
TEST_F(RowCliSheetsTest, GradationValuesOutsideWhatHelpPromisesAreUsageErrors) {
    // Some rows are wrong only by length: "00016" has five characters where "0016" passes, and
    // "0000010" has seven where an interval may have six. The start "123456789" is too large for
    // 32 bits, while "0FFFFFFFF" below has as many digits and fits.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"--count", "0"},       {"--count", "17"},        {"--count", "abc"},
        {"--count", ""},        {"--count", "-1"},        {"--count", "00016"},
        {"--count", "1.5"},     {"--start", "zz"},        {"--start", ""},
        {"--start", "-1"},      {"--start", "$FF"},       {"--start", "123456789"},
        {"--start", "FF FF"},   {"--interval", "-1"},     {"--interval", ""},
        {"--interval", "zz"},   {"--interval", "0000010"}, {"--interval", "+1"},
    };
    for (const auto& [option, value] : bad) {
        for (const char* action : {"--print", "--export"}) {
            QStringList line = arguments({"--sheet", "gradation", option, value, action});
            // --export needs a file name; without one the line would be refused for that and not
            // for the value under test.
            if (QString::fromLatin1(action) == QLatin1String("--export"))
                line << QStringLiteral("a.png");
            // Caught by hand and not with EXPECT_THROW because the message must also name the
            // option at fault.
            try {
                const CommandLine accepted(line);
                ADD_FAILURE() << "accepted: " << line.join(QLatin1Char(' ')).toStdString();
            } catch (const UsageError& error) {
                EXPECT_TRUE(error.message().contains(QString::fromLatin1(option)))
                    << error.message().toStdString();
            }
        }
    }
    for (const auto& [option, value] : std::vector<std::pair<const char*, const char*>>{
             {"--count", "1"},  {"--count", "16"},       {"--count", "+7"},
             {"--start", "0"},  {"--start", "0FFFFFFFF"}, {"--interval", "FFFFFF"},
             {"--interval", "a"}}) {
        EXPECT_NO_THROW(CommandLine(arguments({"--sheet", "gradation", option, value, "--print"})))
            << option << ' ' << value;
    }
}

TEST_F(RowCliSheetsTest, SpecifiedReadsTheColourListFile) {
    const QString file = path(QStringLiteral("list.dat"));
    saveColorListFile(file, {QStringLiteral("0000FF"), QStringLiteral("FF0000")});
    // From here on this variable hides the fixture's path() function. It must also live until the
    // arguments are built, since constData() points into it.
    const QByteArray path = file.toUtf8();
    const CommandLine line(
        arguments({"--sheet", "specified", "--colors", path.constData(), "--export", "a.png"}));
    const QImage image = exportImage(line);
    // The list is hexadecimal with red in the lowest byte, so 0000FF is red and FF0000 blue. The
    // third row has no item and stays white.
    EXPECT_EQ(solidSwatch(image, 1), QColor(255, 0, 0));
    EXPECT_EQ(solidSwatch(image, 2), QColor(0, 0, 255));
    EXPECT_EQ(solidSwatch(image, 3), QColor(Qt::white));

    // Without a file the list is empty, as the window starts.
    const CommandLine none(arguments({"--sheet", "specified", "--print"}));
    none.sheet().print(context, none.parser());
    EXPECT_NE(findText(fake.printer.jobs.at(0), "bsSolid"), nullptr);
}

TEST_F(RowCliSheetsTest, SpecifiedBadItemStillPrintsTheRowsAboveThenFails) {
    const QString file = path(QStringLiteral("list.dat"));
    saveColorListFile(file,
                      {QStringLiteral("0000FF"), QStringLiteral("FF0000"), QStringLiteral("xyz")});
    const QByteArray path = file.toUtf8();
    const CommandLine line(
        arguments({"--sheet", "specified", "--colors", path.constData(), "--print"}));
    // The bad item is not found while parsing but when its row is reached, after the two rows
    // above it have been drawn. The job is kept with those rows, and the second one is the CLBLUE
    // looked for below.
    EXPECT_THROW(line.sheet().print(context, line.parser()), NotAnIntegerError);
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    EXPECT_NE(findText(fake.printer.jobs[0], "CLBLUE"), nullptr);
    // The error must not leave the printer turned.
    EXPECT_EQ(fake.printer.orientation(), Orientation::Portrait);

    const CommandLine missing(
        arguments({"--sheet", "specified", "--colors", "/nonexistent/list.dat", "--print"}));
    EXPECT_THROW(missing.sheet().print(context, missing.parser()), Error);
    EXPECT_EQ(fake.printer.jobs.size(), 1u);  // nothing begun for a file that cannot be read
}

}  // namespace
}  // namespace vex
