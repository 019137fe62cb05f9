/*
 * Checks printing plain lines of text through a recording fake printer, and reading such lines
 * from a file. A TextPrinter opens its job when it is constructed, takes one line at a time and
 * ends the job on close() or, failing that, when it is destroyed. The fake keeps each job's pages
 * and drawing calls, so the tests can compare positions and fonts after the job has ended.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/error.h"
#include "files/text_file.h"
#include "platform/text_printer.h"
#include "support/fake_printer.h"

namespace vex {
namespace {

using Call = test::RecordingCanvas::Call;

TEST(TextPrinter, PrintsEachLineBelowTheLastInTheScaledCanvasFont) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    {
        // The inner scope destroys the printer object before the job is examined, so a second
        // ending of the job would show as well.
        TextPrinter output(printer);
        output.writeLine(QStringLiteral("[System]"));
        output.writeLine(QString());
        output.writeLine(QStringLiteral("ProgramName=Vexmira"));
        output.close();
    }
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& job = printer.jobs[0];
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.pages, 1);
    ASSERT_EQ(job.calls.size(), 2u);  // the empty line advances without drawing
    // 12 screen pixels (9 points) at 600 dpi.
    EXPECT_EQ(job.calls[0].font.height, 75);
    EXPECT_EQ(job.calls[0].font.name, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(job.calls[0].text, QStringLiteral("[System]"));
    EXPECT_EQ(job.calls[0].x1, 0);
    EXPECT_EQ(job.calls[0].y1, 0);
    EXPECT_EQ(job.calls[1].text, QStringLiteral("ProgramName=Vexmira"));
    // The empty line took the row at 75, so the third line starts at 150.
    EXPECT_EQ(job.calls[1].y1, 2 * 75);
}

TEST(TextPrinter, AFullPageContinuesOnANewPage) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    printer.dpiY = 96;                // font stays 12 pixels
    // 41 pixels: three lines end at 36, and a fourth would end at 48, beyond the page. Seven lines
    // therefore fill pages of 3, 3 and 1.
    printer.pageHeight = 12 * 3 + 5;  // three lines fit
    {
        TextPrinter output(printer);
        for (int i = 0; i < 7; ++i) output.writeLine(QString::number(i));
        output.close();
    }
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages, 3);
    std::vector<int> ys;
    for (const Call& call : printer.jobs[0].calls) ys.push_back(call.y1);
    EXPECT_EQ(ys, (std::vector<int>{0, 12, 24, 0, 12, 24, 0}));
}

// The exception skips close(), so the destructor has to end the job. It ends it normally rather
// than aborting it, and the line already written is kept.
TEST(TextPrinter, AnErrorInBetweenStillEndsTheJob) {
    test::FakePrinter printer;
    printer.SetPrinterIndex(-1);
    try {
        TextPrinter output(printer);
        output.writeLine(QStringLiteral("printed"));
        throw Error(QStringLiteral("broken"));
    } catch (const Error&) {
    }
    EXPECT_FALSE(printer.Printing());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(printer.jobs[0].aborted);
    EXPECT_EQ(printer.jobs[0].calls.size(), 1u);
}

TEST(TextPrinter, ARefusedJobPrintsNothingAndAMissingResolutionKeepsTheFont) {
    test::FakePrinter refusing;
    refusing.SetPrinterIndex(-1);
    refusing.refuseBegin = true;
    // The refusal arrives from the constructor, so no object exists that could write lines or end
    // a job.
    EXPECT_THROW(TextPrinter output(refusing), PrinterError);
    EXPECT_TRUE(refusing.jobs.empty());

    test::FakePrinter noContext;
    noContext.SetPrinterIndex(-1);
    noContext.failDeviceCaps = true;
    {
        TextPrinter output(noContext);
        output.writeLine(QStringLiteral("x"));
        output.close();
    }
    ASSERT_EQ(noContext.jobs.size(), 1u);
    // Without a resolution there is nothing to scale by, and the 12 screen pixels are used as they
    // are.
    EXPECT_EQ(noContext.jobs[0].calls.at(0).font.height, 12);
}

TEST(TextPrinter, FontHeightKeepsItsPointSize) {
    struct Case {
        int screen, dpi, printer;
    };
    // The height is scaled by dpi / 96: 12 * 600 / 96 = 75, and 12 * 300 / 96 = 37.5 rounds to 38.
    // A negative height keeps its sign, and a resolution of zero or less leaves the height
    // unchanged.
    const Case cases[] = {{12, 600, 75},    {12, 96, 12}, {12, 300, 38},
                          {-16, 600, -100}, {12, 0, 12},  {12, -5, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(printerFontHeight(c.screen, c.dpi), c.printer) << c.screen << " " << c.dpi;
}

// A break ends a line rather than starting another, so a final one adds nothing; the extra break
// in the first text does make an empty line. CR LF, LF and CR alone all count as breaks.
TEST(TextFile, LinesSplitLikeAListOfStrings) {
    EXPECT_EQ(splitTextLines(QStringLiteral("a\r\nb\r\n\r\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    EXPECT_EQ(splitTextLines(QStringLiteral("a\nb")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(splitTextLines(QStringLiteral("a\rb\r")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(splitTextLines(QString()).isEmpty());
}

TEST(TextFile, EncodingComesFromTheByteOrderMark) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // FF FE marks UTF-16 with the low byte first, so E5 65 is U+65E5, "日". The lengths 6 and 4 are
    // given because the literals contain zero bytes, at which a plain C string would end.
    file.write(QByteArray::fromHex("fffe") + QByteArray("a\0\r\0\n\0", 6) +
               QByteArray::fromHex("e565") + QByteArray("\r\0\n\0", 4));
    file.close();
    EXPECT_EQ(readTextFileLines(name), (QStringList{QStringLiteral("a"), QStringLiteral("日")}));
    EXPECT_THROW(readTextFileLines(dir.filePath(QStringLiteral("missing"))), Error);
}

}  // namespace
}  // namespace vex
