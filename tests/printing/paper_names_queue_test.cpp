// Paper names on the real test queues (scripts/print-queue-up): cups-pdf's
// queue, whose driver offers some sixty papers that the print system knows
// only by keys, and the colour printer simulator's, whose photo papers are
// borderless. Each list of names the program shows reads as people name
// paper; the queue's own names choose its papers.
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "printing/system_printer.h"
#include "support/info_file_text.h"
#include "support/print_queue_output.h"
#include "support/program_run.h"

namespace vex {
namespace {

bool choose(SystemPrinter& printer, const QString& queue) {
    const int index = static_cast<int>(printer.Printers().indexOf(queue));
    if (index < 0) {
        test::printSystemMissing("the print system lists no queue " + queue.toStdString() +
                                 "; run scripts/print-queue-up");
        return false;
    }
    printer.SetPrinterIndex(index);
    return true;
}

// A name that is a print system's key rather than a paper's name: a PWG or
// custom name ("iso_a4_210x297mm", "custom_8x12in_8x12in"), or one with the
// print system's suffix for borderless rows.
bool looksLikeAKey(const QString& name) {
    static const QRegularExpression pwg(QStringLiteral(R"([a-z0-9]+_[^ ]*_?[0-9.]+x[0-9.]+(mm|in))"),
                                        QRegularExpression::CaseInsensitiveOption);
    return pwg.match(name).hasMatch() || name.contains(QLatin1String("_borderless"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("custom_"), Qt::CaseInsensitive);
}

// The names of an information file's list `key` (key0, key1, ...).
QStringList infoFileList(const QString& file, const QString& key) {
    QMap<int, QString> items;
    static const QRegularExpression item(QStringLiteral(R"(^([A-Za-z_]+?)(\d+)=(.*)$)"));
    for (const QString& line : test::infoFileText(file).split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch match = item.match(line);
        if (match.hasMatch() && match.captured(1) == key) items.insert(match.captured(2).toInt(), match.captured(3));
    }
    return items.values();
}

test::ProgramRun runVexmira(const QStringList& arguments, const QString& workDir) {
    QProcessEnvironment env = test::environmentWithoutDisplay();
    static QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return test::runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, workDir);
}

const QString kPdfQueue = QStringLiteral("VexPDF");
const QString kPhotoQueue = QStringLiteral("VexIPPColour");

TEST(PaperNamesOnQueues, NoPaperOfTheCupsPdfQueueIsShownByAKey) {
    SystemPrinter printer;
    if (!choose(printer, kPdfQueue)) return;
    const QStringList names = printer.PaperNames();
    ASSERT_GE(names.size(), 55);
    for (const QString& name : names) {
        EXPECT_FALSE(looksLikeAKey(name)) << name.toStdString();
        // A PDF writer leaves no margins on any paper: nothing to tell apart.
        EXPECT_FALSE(name.contains(QStringLiteral("フチなし"))) << name.toStdString();
    }
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0) << names.join(QStringLiteral(", ")).toStdString();
    for (const char* expected : {"A4", "A1", "B2 (JIS)", "B5 (JIS)", "SRA4", "RA4", "六切", "スーパー A", "8 x 12 in"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_EQ(printer.PaperNamesOf(printer.PrinterIndex()), names);
}

// The queue's own names for its papers (what lpoptions lists), an older IPP
// name and a driver's custom size choose the paper, which is then shown by
// its name.
TEST(PaperNamesOnQueues, TheQueuesOwnNamesChooseItsPapers) {
    SystemPrinter printer;
    if (!choose(printer, kPdfQueue)) return;
    const struct {
        const char* asked;
        const char* shown;
        int widthMm;  // at the queue's resolution, whole millimetres of the sheet
    } cases[] = {
        {"8x10", "六切", 203},       {"RA4", "RA4", 215},           {"SuperA", "スーパー A", 227},
        {"JISB5", "B5 (JIS)", 183},  {"ra4", "RA4", 215},           {"iso-a4", "A4", 210},
        {"8x12", "8 x 12 in", 203},  {"EnvC5", "封筒 C5", 162},     {"Custom.595x842", "A4", 210},
        {"TabloidExtra", "ARCH B", 305}, {"Ledger", "タブロイド（横）", 432},
        {"タブロイド（横）", "タブロイド（横）", 432},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        printer.setPaperName(QStringLiteral("A3"));
        printer.setPaperName(QString::fromUtf8(c.asked));
        EXPECT_EQ(printer.currentPaperName(), QString::fromUtf8(c.shown));
        const int dpi = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
        EXPECT_NEAR(printer.GetDeviceCaps(DeviceCap::PhysicalWidth) * 25.4 / dpi, c.widthMm, 1.0);
    }
}

// The colour simulator's photo papers are borderless, its office papers
// have margins: only the photo papers are marked, and choosing one by its
// plain name takes it.
TEST(PaperNamesOnQueues, BorderlessIsShownOnlyWhereThePrinterHasIt) {
    SystemPrinter printer;
    if (!choose(printer, kPhotoQueue)) return;
    const QStringList names = printer.PaperNames();
    for (const QString& name : names) EXPECT_FALSE(looksLikeAKey(name)) << name.toStdString();
    const QStringList marked = names.filter(QStringLiteral("（フチなし）"));
    EXPECT_EQ(marked, (QStringList{QStringLiteral("インデックスカード 3x5（フチなし）"), QStringLiteral("L判（フチなし）"),
                                   QStringLiteral("インデックスカード 4x6（フチなし）"), QStringLiteral("A6（フチなし）"),
                                   QStringLiteral("2L判（フチなし）")}))
        << names.join(QStringLiteral(", ")).toStdString();
    for (const char* plain : {"A4", "A5", "レター", "リーガル", "封筒 DL", "封筒 #10"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(plain))) << plain;
    }
    printer.setPaperName(QStringLiteral("L"));
    EXPECT_EQ(printer.currentPaperName(), QStringLiteral("L判（フチなし）"));
    EXPECT_EQ(printer.GetDeviceCaps(DeviceCap::PhysicalOffsetX), 0);
}

// The command line: the information file's paper list and the --paper
// error's list show the same names as the printer object.
TEST(PaperNamesOnQueues, TheInformationFileAndTheCommandLineShowTheSameNames) {
    SystemPrinter printer;
    if (!choose(printer, kPdfQueue)) return;
    const QStringList names = printer.PaperNames();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("info.inf"));
    const test::ProgramRun info = runVexmira({QStringLiteral("--info"), file, QStringLiteral("--printer"), kPdfQueue,
                                              QStringLiteral("--paper"), QStringLiteral("8x10")},
                                             dir.path());
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_EQ(infoFileList(file, QStringLiteral("Printer_PaperNames")), names);
    EXPECT_TRUE(test::infoFileText(file).contains(QStringLiteral("\r\nPrinter_NowName=六切\r\n")));

    const test::ProgramRun refused = runVexmira({QStringLiteral("--info"), dir.filePath(QStringLiteral("no.inf")),
                                                 QStringLiteral("--printer"), kPdfQueue, QStringLiteral("--paper"),
                                                 QStringLiteral("NoSuchPaper")},
                                                dir.path());
    EXPECT_EQ(refused.status, 2);
    const QString line = refused.err.trimmed();
    ASSERT_FALSE(line.contains(QLatin1Char('\n'))) << refused.err.toStdString();
    const qsizetype open = line.indexOf(QStringLiteral("(papers: "));
    ASSERT_GE(open, 0) << line.toStdString();
    EXPECT_EQ(line.mid(open + 9).chopped(1).split(QStringLiteral(", ")), names);
}

}  // namespace
}  // namespace vex
