// The printer object and the command line against real printers: CUPS's IPP
// Everywhere simulator behind a driverless queue, a colour one behind a
// queue whose default is monochrome, a colour one found on the network with
// no queue (scripts/print-queue-up), and a cups-pdf queue with margins.
// Every figure is compared with what the printer itself answers, and every
// job with what the printer received.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/info_file_text.h"
#include "support/ipp_printer.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"
#include "support/program_run.h"

namespace vex {
namespace {

// A paper as --paper names it, with its nominal size in hundredths of a
// millimetre to find the printer's own row for it.
struct Paper {
    const char* name;
    int width;
    int length;
};

constexpr Paper kA4{"A4", 21000, 29700};
constexpr Paper kLetter{"Letter", 21590, 27940};

struct PrinterKind {
    const char* testName;
    const char* printer;    // as the program lists it
    const char* uri;        // where the printer itself answers
    const char* documents;  // the simulator's folder of kept documents; "" for none
    bool network;           // found on the network, no queue
    const char* colorMode;  // what a job asks for when none is chosen
    Paper other;            // a third paper the printer offers (by its PWG name)
};

void PrintTo(const PrinterKind& kind, std::ostream* os) { *os << kind.testName; }

const PrinterKind kMonoQueue{"DriverlessMonoQueue", "VexIPP", "ipp://localhost:8631/ipp/print", "VexIPPMono",
                             false, "monochrome", {"iso_dl_110x220mm", 11000, 22000}};
const PrinterKind kColourQueue{"ColourQueueWithMonochromeDefault", "VexIPPColour",
                               "ipp://localhost:8633/ipp/print", "VexIPPColor", false, "color",
                               {"iso_a5_148x210mm", 14800, 21000}};
const PrinterKind kNetworkPrinter{"NetworkPrinterWithoutQueue", "VexIPPNet", "ipp://localhost:8632/ipp/print",
                                  "VexIPPNet", true, "color", {"na_legal_8.5x14in", 21590, 35560}};
const PrinterKind kCupsPdfQueue{"CupsPdfQueueWithMargins", "VexPDFMargins", "ipp://localhost/printers/VexPDFMargins",
                                "", false, "color", {"iso_a5_148x210mm", 14800, 21000}};
// Two print queues that name no papers of their own: a queue without a
// driver, whose jobs pass on unchanged to the printer behind it, and a class
// whose member prints its jobs. Their figures are those printers' own.
const PrinterKind kQueueWithoutDriver{"QueueWithoutDriver", "VexIPPRaw", "ipp://localhost:8631/ipp/print",
                                      "VexIPPMono", false, "monochrome", {"iso_dl_110x220mm", 11000, 22000}};
const PrinterKind kClass{"ClassOfACupsPdfQueue", "VexClass", "ipp://localhost/printers/VexPDFMargins", "", false,
                         "color", {"iso_a5_148x210mm", 14800, 21000}};

// How long a network printer is looked for, and a job waited for.
constexpr int kSearchMs = 20000;
constexpr int kJobMs = 60000;

// The figures of a sheet in device pixels, as the information file shows
// them.
struct Figures {
    int dpi = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    int left = 0;
    int top = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Figures& f) {
    return os << f.dpi << " dpi, sheet " << f.fullWidth << "x" << f.fullHeight << ", margins left " << f.left
              << " top " << f.top << ", printable " << f.pageWidth << "x" << f.pageHeight;
}

int pixels(int hundredthsMm, int dpi) { return qRound(hundredthsMm * dpi / 2540.0); }

// The printer's row for a paper: its size within a millimetre of the
// paper's, a row with margins first (a borderless row of the same size
// needs borderless media).
std::optional<test::IppMediaRow> rowOf(const test::IppPrinterAttributes& attributes, const Paper& paper) {
    std::optional<test::IppMediaRow> found;
    for (const test::IppMediaRow& row : attributes.media) {
        if (std::abs(row.width - paper.width) > 100 || std::abs(row.length - paper.length) > 100) continue;
        const bool borderless = row.left == 0 && row.right == 0 && row.top == 0 && row.bottom == 0;
        if (!found) found = row;
        if (!borderless) return row;
    }
    return found;
}

// What the printer's row comes to at its resolution. A landscape sheet
// lies turned a quarter counter-clockwise on the paper: the sheet's top
// along the paper's left edge, its left along the paper's bottom.
Figures expectedFigures(const test::IppMediaRow& row, int dpi, bool landscape) {
    const int across = landscape ? row.length : row.width;
    const int down = landscape ? row.width : row.length;
    const int left = landscape ? row.bottom : row.left;
    const int top = landscape ? row.left : row.top;
    const int right = landscape ? row.top : row.right;
    const int bottom = landscape ? row.right : row.bottom;
    return {dpi,
            pixels(across, dpi),
            pixels(down, dpi),
            pixels(left, dpi),
            pixels(top, dpi),
            pixels(across - left - right, dpi),
            pixels(down - top - bottom, dpi)};
}

Figures figuresOf(const SystemPrinter& printer) {
    return {printer.GetDeviceCaps(DeviceCap::LogPixelsX),      printer.GetDeviceCaps(DeviceCap::PhysicalWidth),
            printer.GetDeviceCaps(DeviceCap::PhysicalHeight),  printer.GetDeviceCaps(DeviceCap::PhysicalOffsetX),
            printer.GetDeviceCaps(DeviceCap::PhysicalOffsetY), printer.PageWidth(),
            printer.PageHeight()};
}

// The printer's figures as an information file shows them; nothing when a
// key is missing.
std::optional<Figures> figuresOf(const QString& infoFile) {
    QMap<QString, QString> keys;
    for (const QString& line : test::infoFileText(infoFile).split(QStringLiteral("\r\n"))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) keys.insert(line.left(equals), line.mid(equals + 1));
    }
    static const QRegularExpression resolution(QStringLiteral(R"(^(\d+) x (\d+)$)"));
    const QRegularExpressionMatch dpi = resolution.match(keys.value(QStringLiteral("Printer_Pixels")));
    const char* names[] = {"Printer_Paper_Width", "Printer_Paper_Height", "Printer_Yohaku_Left",
                           "Printer_Yohaku_Top",  "Printer_Width",        "Printer_Height"};
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = keys.value(QLatin1String(names[i])).toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (!dpi.hasMatch() || dpi.captured(1) != dpi.captured(2)) return std::nullopt;
    return Figures{dpi.captured(1).toInt(), values[0], values[1], values[2], values[3], values[4], values[5]};
}

// The program run from a script, on the shared print system.
test::ProgramRun runVexmira(const QStringList& arguments, const QString& workDir,
                            const QProcessEnvironment& environment = test::environmentWithoutDisplay()) {
    QProcessEnvironment env = environment;
    static QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return test::runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, workDir);
}

QString whatToRun() { return QStringLiteral("; run scripts/print-queue-up"); }

// A printer of the table, asked for its attributes first: without them the
// test is skipped (or failed when VEXMIRA_REQUIRE_CUPS=1).
class IppPrinterTest : public ::testing::TestWithParam<PrinterKind> {
  protected:
    void SetUp() override {
        if (!test::canAskIppPrinters()) return test::printSystemMissing("ipptool (cups-ipp-utils) is not installed");
        QString why;
        attributes_ = test::ippPrinterAttributes(QString::fromLatin1(GetParam().uri), &why);
        if (!attributes_) {
            return test::printSystemMissing("printer " + std::string(GetParam().printer) +
                                            " does not answer: " + (why + whatToRun()).toStdString());
        }
    }

    // The printer chosen on `printer`; false after the test was skipped or
    // failed for want of it.
    bool choose(SystemPrinter& printer) {
        const QString name = QString::fromLatin1(GetParam().printer);
        if (GetParam().network) printer.findNetworkPrinter(name, kSearchMs);
        const int index = static_cast<int>(printer.Printers().indexOf(name));
        if (index < 0) {
            test::printSystemMissing("the print system lists no printer " + name.toStdString() + " (printers: " +
                                     printer.Printers().join(QStringLiteral(", ")).toStdString() +
                                     whatToRun().toStdString() + ")");
            return false;
        }
        printer.SetPrinterIndex(index);
        return true;
    }

    // The printer's own figures for a paper at its default resolution.
    std::optional<Figures> expected(const Paper& paper, bool landscape) const {
        const std::optional<test::IppMediaRow> row = rowOf(*attributes_, paper);
        if (!row) {
            ADD_FAILURE() << GetParam().printer << " lists no paper of " << paper.name;
            return std::nullopt;
        }
        return expectedFigures(*row, attributes_->dpi, landscape);
    }

    std::vector<Paper> papers() const { return {kA4, kLetter, GetParam().other}; }

    std::optional<test::IppPrinterAttributes> attributes_;
};

using PrinterFacts = IppPrinterTest;

TEST_P(PrinterFacts, ThreePapersInBothOrientationsAreThePrintersOwnInPixels) {
    SystemPrinter printer;
    if (!choose(printer)) return;
    for (const Paper& paper : papers()) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(paper.name) + (landscape ? " landscape" : " portrait"));
            const std::optional<Figures> want = expected(paper, landscape);
            if (!want) continue;
            printer.setPaperName(QString::fromLatin1(paper.name));
            printer.setOrientation(landscape ? Orientation::Landscape : Orientation::Portrait);
            EXPECT_EQ(figuresOf(printer), *want);
        }
    }
}

// The information file of --info shows the printer's own figures; with the
// temporary folder missing they stay the same (nothing is read through a
// file there).
TEST_P(PrinterFacts, InformationFileShowsThemWithOrWithoutATemporaryFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment noTemporaryFolder = test::environmentWithoutDisplay();
    noTemporaryFolder.insert(QStringLiteral("TMPDIR"), QStringLiteral("/nonexistent/tmp"));
    const struct {
        const char* name;
        QProcessEnvironment environment;
    } surroundings[] = {{"TMPDIR as it is", test::environmentWithoutDisplay()},
                        {"TMPDIR missing", noTemporaryFolder}};
    for (const Paper& paper : papers()) {
        const std::optional<Figures> want = expected(paper, false);
        if (!want) continue;
        for (const auto& s : surroundings) {
            SCOPED_TRACE(std::string(paper.name) + ", " + s.name);
            const QString file = dir.filePath(QStringLiteral("%1-%2.inf").arg(QLatin1String(paper.name)).arg(s.name));
            const test::ProgramRun run =
                runVexmira({QStringLiteral("--info"), file, QStringLiteral("--printer"),
                            QString::fromLatin1(GetParam().printer), QStringLiteral("--paper"),
                            QString::fromLatin1(paper.name)},
                           dir.path(), s.environment);
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            const std::optional<Figures> shown = figuresOf(file);
            ASSERT_TRUE(shown) << test::infoFileText(file).toStdString();
            EXPECT_EQ(*shown, *want);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrinterFacts,
                         ::testing::Values(kMonoQueue, kColourQueue, kNetworkPrinter, kCupsPdfQueue,
                                           kQueueWithoutDriver, kClass),
                         [](const ::testing::TestParamInfo<PrinterKind>& info) {
                             return std::string(info.param.testName);
                         });

// Jobs on the simulators, read back from the printer: what each job asked
// for, and the document it received.
class PrinterJobs : public IppPrinterTest {
  protected:
    // Prints the print-area sheet through the command line with `options`
    // and gives the printer's record of the job; nothing (the test failed)
    // when it did not arrive.
    std::optional<test::IppJob> print(const QStringList& options) {
        const QString uri = QString::fromLatin1(GetParam().uri);
        const int before = test::lastIppJobId(uri);
        if (before < 0) {
            ADD_FAILURE() << "cannot ask " << GetParam().uri << " for its jobs";
            return std::nullopt;
        }
        QTemporaryDir dir;
        const test::ProgramRun run = runVexmira(QStringList{QStringLiteral("--print"), QStringLiteral("--sheet"),
                                                            QStringLiteral("print-area"), QStringLiteral("--printer"),
                                                            QString::fromLatin1(GetParam().printer)} +
                                                    options,
                                                dir.path());
        if (run.status != 0) {
            ADD_FAILURE() << "exit status " << run.status << ": " << run.err.toStdString();
            return std::nullopt;
        }
        std::optional<test::IppJob> job = test::waitForCompletedIppJob(uri, before, kJobMs);
        if (!job) ADD_FAILURE() << "no job reached " << GetParam().uri << " after job " << before;
        return job;
    }

    // The row's size of a paper, as a job asks for it.
    QSize sizeOf(const Paper& paper) const {
        const std::optional<test::IppMediaRow> row = rowOf(*attributes_, paper);
        return row ? QSize(row->width, row->length) : QSize();
    }

    // The size a job asked for: its media-col, else the printer's row of
    // the media keyword it gave.
    QSize sizeOf(const test::IppJob& job) const {
        if (job.width > 0) return QSize(job.width, job.length);
        for (const test::IppMediaRow& row : attributes_->media) {
            if (!job.media.isEmpty() && row.sizeName == job.media) return QSize(row.width, row.length);
        }
        return QSize();
    }
};

TEST_P(PrinterJobs, EachJobAsksForThePaperColourModeAndQualityChosen) {
    const QString other = QString::fromLatin1(GetParam().other.name);
    const struct {
        QStringList options;
        Paper paper;
        QString colorMode;
        QString quality;
    } cases[] = {
        // Colour wherever the printer has it, whatever the queue's default;
        // the printer's default quality.
        {{QStringLiteral("--paper"), QStringLiteral("A4")}, kA4, QString::fromLatin1(GetParam().colorMode),
         QStringLiteral("normal")},
        {{QStringLiteral("--paper"), QStringLiteral("Letter"), QStringLiteral("--color-mode"),
          QStringLiteral("monochrome"), QStringLiteral("--quality"), QStringLiteral("draft")},
         kLetter,
         QStringLiteral("monochrome"),
         QStringLiteral("draft")},
        {{QStringLiteral("--paper"), other, QStringLiteral("--quality"), QStringLiteral("high")},
         GetParam().other,
         QString::fromLatin1(GetParam().colorMode),
         QStringLiteral("high")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const std::optional<test::IppJob> job = print(c.options);
        if (!job) continue;
        EXPECT_EQ(sizeOf(*job), sizeOf(c.paper));
        EXPECT_EQ(job->colorMode, c.colorMode);
        EXPECT_EQ(job->quality, c.quality);
    }
}

// Dark pixels in the columns [x0, x1) and rows [y0, y1) of an image.
int ink(const QImage& image, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}

// Dark pixels in the columns [x0, x1) and rows [y0, y1) of an image that
// belong to no line running down the page (a column dark over more than
// half the page's height): text, and lines that cross the columns.
int text(const QImage& image, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int x = x0; x < x1; ++x) {
        if (ink(image, x, x + 1, 0, image.height()) > image.height() / 2) continue;
        count += ink(image, x, x + 1, y0, y1);
    }
    return count;
}

// A landscape sheet reaches the printer on portrait paper, turned a quarter
// counter-clockwise: the header line at the sheet's top lies along the
// paper's left edge and reads upwards from the paper's bottom half.
TEST_P(PrinterJobs, LandscapeSheetArrivesTurnedCounterClockwiseOnPortraitPaper) {
    if (!test::canRasterisePdf()) return test::printSystemMissing("pdftoppm (poppler-utils) is not installed");
    const std::optional<test::IppJob> job =
        print({QStringLiteral("--paper"), QStringLiteral("A4"), QStringLiteral("--orientation"),
               QStringLiteral("landscape")});
    ASSERT_TRUE(job);
    EXPECT_EQ(sizeOf(*job), sizeOf(kA4));
    const QString document = test::ippJobDocument(
        test::ippDocumentsRoot() + QLatin1Char('/') + QLatin1String(GetParam().documents), job->id, kJobMs);
    ASSERT_FALSE(document.isEmpty()) << "the printer kept no document of job " << job->id;
    const std::optional<QSizeF> page = test::pdfPageSizePoints(document);
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width(), 595.3, 1.0) << "portrait A4";
    EXPECT_NEAR(page->height(), 841.9, 1.0) << "portrait A4";

    const std::optional<QImage> image = test::rasterisePdf(document, 50);
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    // The outline, diagonals and circle are the same on both long edges;
    // the header line and the margin lines are not. Bands of 6% of the
    // width take the margin and the header line, not the circle.
    const int band = w * 6 / 100;
    const int left = ink(*image, 0, band, 0, h);
    const int right = ink(*image, w - band, w, 0, h);
    EXPECT_GT(left, 2 * right) << "ink along the left edge " << left << ", along the right edge " << right;
    // The header begins at the sheet's left, which lies along the paper's
    // bottom.
    const int lowerLeft = ink(*image, 0, band, h / 2, h);
    const int upperLeft = ink(*image, 0, band, 0, h / 2);
    EXPECT_GT(lowerLeft, upperLeft) << "header ink in the lower half " << lowerLeft << ", upper half " << upperLeft;

    // The direction, judged by the header alone: an outline edge fills a
    // band whichever way the sheet is turned, and the edges and diagonals
    // are the same at both ends of a band, but the header lies at one end
    // only. With the columns a line runs down left out, what one end of a
    // band has more than its other end is the header's text: at the lower
    // end of the left band (turned clockwise, at the upper end of the
    // right band).
    const int header = text(*image, 0, band, h / 2, h) - text(*image, 0, band, 0, h / 2);
    const int rightEnds = std::abs(text(*image, w - band, w, 0, h / 2) - text(*image, w - band, w, h / 2, h));
    EXPECT_GE(header, 40) << "no header text at the lower end of the left band";
    EXPECT_GT(header, 4 * rightEnds) << "header text at the left band's lower end " << header
                                     << ", difference between the right band's ends " << rightEnds;
}

INSTANTIATE_TEST_SUITE_P(Simulators, PrinterJobs,
                         ::testing::Values(kMonoQueue, kColourQueue, kNetworkPrinter, kQueueWithoutDriver),
                         [](const ::testing::TestParamInfo<PrinterKind>& info) {
                             return std::string(info.param.testName);
                         });

// A queue without a driver whose printer cannot be asked (a raw socket
// address) names no papers: the command line says so in one line that names
// the queue and where it prints, exit status 1, and writes no file, rather
// than report made-up figures.
TEST(QueueWithoutPapers, AQueueWhosePrinterCannotBeAskedSaysWhy) {
    const QString name = QStringLiteral("VexTmpNoPapers%1").arg(QCoreApplication::applicationPid());
    QString output;
    if (!test::runCupsTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"),
                                                       QStringLiteral("-v"), QStringLiteral("socket://127.0.0.1:9")},
                           &output)) {
        return test::printSystemMissing(("lpadmin: " + output + whatToRun()).toStdString());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("info.inf"));
    const test::ProgramRun run =
        runVexmira({QStringLiteral("--info"), file, QStringLiteral("--printer"), name}, dir.path());
    test::runCupsTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines.constFirst().contains(name)) << run.err.toStdString();
    EXPECT_TRUE(lines.constFirst().contains(QStringLiteral("socket://127.0.0.1:9"))) << run.err.toStdString();
    EXPECT_FALSE(lines.constFirst().contains(QStringLiteral("successful-ok"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// A colour mode or quality the printer does not support, or one the program
// does not know, is a bad value: one line naming what the printer supports,
// exit status 2, and nothing printed.
TEST(IppPrinterOptions, ValueThePrinterLacksIsOneLineNamingWhatItSupports) {
    if (!test::canAskIppPrinters()) return test::printSystemMissing("ipptool (cups-ipp-utils) is not installed");
    const struct {
        const char* printer;
        const char* option;
        const char* value;
        const char* uri;
    } cases[] = {
        {"VexIPPColour", "--color-mode", "purple", "ipp://localhost/printers/VexIPPColour"},
        {"VexIPP", "--color-mode", "color", "ipp://localhost/printers/VexIPP"},
        {"VexPDFMargins", "--quality", "high", "ipp://localhost/printers/VexPDFMargins"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer) + " " + c.option + " " + c.value);
        QString why;
        const std::optional<test::IppPrinterAttributes> attributes = test::ippPrinterAttributes(QLatin1String(c.uri), &why);
        if (!attributes) return test::printSystemMissing((why + whatToRun()).toStdString());
        const bool colour = QLatin1String(c.option) == QLatin1String("--color-mode");
        const QStringList supported = colour ? attributes->colorModes : attributes->qualities;
        ASSERT_FALSE(supported.isEmpty());
        bool asked = false;
        const qsizetype before = test::queueJobIds(QLatin1String(c.printer), &asked).size();
        ASSERT_TRUE(asked);
        const test::ProgramRun run =
            runVexmira({QStringLiteral("--print"), QStringLiteral("--sheet"), QStringLiteral("print-area"),
                        QStringLiteral("--printer"), QLatin1String(c.printer), QLatin1String(c.option),
                        QLatin1String(c.value)},
                       dir.path());
        EXPECT_EQ(run.status, 2);
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        // Each value the printer supports is named; the rejected one only
        // as the value given, beside the option's name.
        QString named = lines.constFirst();
        named.remove(QStringLiteral("'%1'").arg(QLatin1String(c.value)));
        named.remove(QLatin1String(c.option + 2));
        const QStringList known = colour ? QStringList{QStringLiteral("color"), QStringLiteral("monochrome")}
                                         : QStringList{QStringLiteral("draft"), QStringLiteral("normal"),
                                                       QStringLiteral("high")};
        for (const QString& value : known) {
            const bool said = named.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(value)));
            EXPECT_EQ(said, supported.contains(value)) << value.toStdString() << " in: " << lines.constFirst().toStdString();
        }
        EXPECT_EQ(test::queueJobIds(QLatin1String(c.printer), &asked).size(), before) << "a job was made";
    }
}

}  // namespace
}  // namespace vex
