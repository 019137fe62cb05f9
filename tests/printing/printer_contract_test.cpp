// What every printer object promises, run against the fake the other tests
// stand on, the real printer's built-in PDF printer and the CUPS test
// queues: a test that passes on the fake then says something about the
// real printer too.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "platform/error.h"
#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/fake_printer.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// Margins in device pixels: left, top, right, bottom.
using Margins = std::array<int, 4>;

// One printer object under test, with what the test must know of it from
// outside the interface: its defaults, how to make a job fail, and how to
// read back what a finished job carried.
class Subject {
  public:
    virtual ~Subject() = default;
    virtual Printer& printer() = 0;
    // Why the printer cannot be tested here; empty when it can.
    virtual std::string unavailable() { return {}; }
    // The index of the printer under test and of another one in Printers().
    virtual int index() = 0;
    virtual int otherIndex() = 0;
    // The paper the printer under test takes when it is chosen.
    virtual QString defaultPaper() = 0;
    // A paper's key that differs from its name, with that name.
    virtual std::optional<std::pair<QString, QString>> keyAndName() = 0;
    // The portrait margins of the current paper, in device pixels.
    virtual Margins portraitMargins() = 0;
    // Arranges that the next job's EndDoc / NewPage fails; false when that
    // cannot be brought about on this printer.
    virtual bool failNextEndDoc() { return false; }
    virtual bool failNextNewPage() { return false; }
    // The title and page count of the job the last EndDoc handed on;
    // nothing when it cannot be read.
    virtual std::optional<QString> lastJobTitle() = 0;
    virtual std::optional<int> lastJobPages() = 0;
};

class FakeSubject : public Subject {
  public:
    FakeSubject() {
        fake.printers = {QStringLiteral("Office Printer"), QStringLiteral("Label Printer")};
        fake.paperNames = {QStringLiteral("A4"), QStringLiteral("Letter / ANSI A"),
                           QStringLiteral("B5 (JIS)")};
        fake.paperKeys = {QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("B5")};
        fake.defaultPapers[QStringLiteral("Label Printer")] = QStringLiteral("Letter / ANSI A");
        fake.setMargins(300, 150, 200, 120);
    }
    Printer& printer() override { return fake; }
    int index() override { return 0; }
    int otherIndex() override { return 1; }
    QString defaultPaper() override { return QStringLiteral("A4"); }
    std::optional<std::pair<QString, QString>> keyAndName() override {
        return std::pair{QStringLiteral("Letter"), QStringLiteral("Letter / ANSI A")};
    }
    Margins portraitMargins() override { return {300, 150, 200, 120}; }
    bool failNextEndDoc() override { return fake.failEndDoc = true; }
    bool failNextNewPage() override { return fake.failNewPage = true; }
    std::optional<QString> lastJobTitle() override {
        if (fake.jobs.empty() || fake.jobs.back().aborted) return std::nullopt;
        return fake.jobs.back().title;
    }
    std::optional<int> lastJobPages() override {
        if (fake.jobs.empty() || fake.jobs.back().aborted) return std::nullopt;
        return fake.jobs.back().pages;
    }

    test::FakePrinter fake;
};

int pointsToPixels(qreal points, int dpi) {
    return static_cast<int>(std::lround(points * dpi / 72.0));
}

// The real printer object on its built-in PDF printer, writing into a
// temporary folder.
class PdfSubject : public Subject {
  public:
    PdfSubject() {
        output_ = dir_.filePath(QStringLiteral("job.pdf"));
        real.setPdfOutputPrompt([this]() -> std::optional<QString> { return output_; });
    }
    Printer& printer() override { return real; }
    int index() override {
        return static_cast<int>(real.Printers().indexOf(SystemPrinter::pdfPrinterName()));
    }
    int otherIndex() override {
        // Another printer when the system has one, else the same again:
        // choosing it anew must reset it all the same.
        return real.Printers().size() > 1 ? (index() == 0 ? 1 : 0) : index();
    }
    QString defaultPaper() override { return QStringLiteral("A4"); }
    std::optional<std::pair<QString, QString>> keyAndName() override {
        return std::pair{QStringLiteral("Letter"), QStringLiteral("レター")};
    }
    Margins portraitMargins() override { return {0, 0, 0, 0}; }
    bool failNextEndDoc() override {
        output_ = dir_.filePath(QStringLiteral("missing-folder/job.pdf"));
        return true;
    }
    std::optional<QString> lastJobTitle() override {
        if (!QFileInfo::exists(output_)) return std::nullopt;
        return test::pdfInfoField(output_, QStringLiteral("Title"));
    }
    std::optional<int> lastJobPages() override {
        if (!QFileInfo::exists(output_)) return std::nullopt;
        const std::optional<QString> pages = test::pdfInfoField(output_, QStringLiteral("Pages"));
        return pages ? std::optional<int>(pages->toInt()) : std::nullopt;
    }

    SystemPrinter real;

  private:
    QTemporaryDir dir_;
    QString output_;
};

// The real printer object on one of the CUPS test queues (cups-pdf, which
// names its files after the job's title).
class QueueSubject : public Subject {
  public:
    explicit QueueSubject(QString queue,
                          SystemPrinter::Queues read = SystemPrinter::Queues::Read)
        : real(read), queue_(std::move(queue)) {}
    ~QueueSubject() override {
        for (const QString& file : arrived_) QFile::remove(file);
    }
    Printer& printer() override { return real; }
    std::string unavailable() override {
        if (real.Printers().contains(queue_)) return {};
        return "no CUPS test queue " + queue_.toStdString() +
               "; run scripts/print-queue-up to test printing end to end";
    }
    int index() override { return static_cast<int>(real.Printers().indexOf(queue_)); }
    int otherIndex() override {
        return static_cast<int>(real.Printers().indexOf(SystemPrinter::pdfPrinterName()));
    }
    // The queue's default paper as lpoptions reads it from the print
    // system ("*A4" among the PageSize choices), by the name shown for it.
    QString defaultPaper() override {
        if (defaultPaper_.isEmpty()) defaultPaper_ = readDefaultPaper();
        return defaultPaper_;
    }
    QString readDefaultPaper() {
        QString options;
        EXPECT_TRUE(test::runCupsTool(QStringLiteral("lpoptions"),
                                      {QStringLiteral("-p"), queue_, QStringLiteral("-l")}, &options));
        for (const QString& line : options.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("PageSize"))) continue;
            for (const QString& choice : line.split(QLatin1Char(' '))) {
                if (choice == QLatin1String("*A4")) return QStringLiteral("A4");
                if (choice == QLatin1String("*Letter")) return QStringLiteral("レター");
            }
        }
        ADD_FAILURE() << "no default paper of " << queue_.toStdString() << " in " << options.toStdString();
        return {};
    }
    // Every test queue offers Letter, which is shown by its Japanese name.
    std::optional<std::pair<QString, QString>> keyAndName() override {
        return std::pair{QStringLiteral("Letter"), QStringLiteral("レター")};
    }
    Margins portraitMargins() override {
        if (queue_ == QLatin1String("VexPDF")) return {0, 0, 0, 0};
        // scripts/print-queue-up: 36, 18, 24 and 14.4 points.
        const int dpi = real.GetDeviceCaps(DeviceCap::LogPixelsX);
        return {pointsToPixels(36, dpi), pointsToPixels(18, dpi), pointsToPixels(24, dpi),
                pointsToPixels(14.4, dpi)};
    }
    std::optional<QString> lastJobTitle() override {
        const QString file = lastFile();
        if (file.isEmpty()) return std::nullopt;
        // "<title>-job_<id>.pdf"
        const QString name = QFileInfo(file).fileName();
        return name.left(name.lastIndexOf(QStringLiteral("-job_")));
    }
    std::optional<int> lastJobPages() override {
        const QString file = lastFile();
        if (file.isEmpty()) return std::nullopt;
        const std::optional<QString> pages = test::pdfInfoField(file, QStringLiteral("Pages"));
        return pages ? std::optional<int>(pages->toInt()) : std::nullopt;
    }

    SystemPrinter real;

  private:
    QString lastFile() {
        if (real.lastJobId() <= 0) return {};
        const QString file = test::waitForQueueOutput(real.lastJobId(), 60000);
        if (!file.isEmpty()) arrived_ << file;
        return file;
    }

    QString queue_;
    QString defaultPaper_;
    QStringList arrived_;
};

struct SubjectKind {
    const char* name;
    std::function<std::unique_ptr<Subject>()> make;
};

void PrintTo(const SubjectKind& kind, std::ostream* os) {
    *os << kind.name;
}

class PrinterContract : public ::testing::TestWithParam<SubjectKind> {
  protected:
    void SetUp() override {
        subject = GetParam().make();
        const std::string why = subject->unavailable();
        if (!why.empty()) return test::printSystemMissing(why);
    }

    Printer& printer() { return subject->printer(); }
    void select() { printer().SetPrinterIndex(subject->index()); }

    // A title cups-pdf keeps as it is in its file names.
    static QString title(const char* tag) {
        return QStringLiteral("vexmiraContract%1%2")
            .arg(QLatin1String(tag))
            .arg(QCoreApplication::applicationPid());
    }

    std::unique_ptr<Subject> subject;
};

// Expects `action` to throw PrinterError with `message` (any message when
// empty).
void expectPrinterError(const std::function<void()>& action, const QString& message,
                        const char* what) {
    try {
        action();
        ADD_FAILURE() << what << ": no error";
    } catch (const PrinterError& error) {
        if (!message.isEmpty()) {
            EXPECT_EQ(error.message(), message) << what;
        }
    }
}

TEST_P(PrinterContract, WithoutAPrinterChosenFactsAndJobsFail) {
    EXPECT_EQ(printer().PrinterIndex(), -1);
    expectPrinterError([&] { (void)printer().PrinterName(); }, {}, "PrinterName");
    expectPrinterError([&] { (void)printer().PageWidth(); }, {}, "PageWidth");
    expectPrinterError([&] { (void)printer().PageHeight(); }, {}, "PageHeight");
    expectPrinterError([&] { (void)printer().GetDeviceCaps(DeviceCap::LogPixelsX); }, {},
                       "GetDeviceCaps");
    expectPrinterError([&] { (void)printer().PaperCode(); }, {}, "PaperCode");
    expectPrinterError([&] { (void)printer().PaperNames(); }, {}, "PaperNames");
    expectPrinterError([&] { printer().setPaperName(subject->defaultPaper()); }, {},
                       "setPaperName");
    expectPrinterError([&] { printer().BeginDoc(); }, {}, "BeginDoc");
    EXPECT_FALSE(printer().Printing());
}

TEST_P(PrinterContract, ChoosingAPrinterTakesItsDefaultPaperAndPortrait) {
    select();
    EXPECT_EQ(printer().PrinterName(), printer().Printers().at(subject->index()));
    EXPECT_EQ(printer().currentPaperName(), subject->defaultPaper());
    EXPECT_EQ(printer().orientation(), Orientation::Portrait);
    const std::optional<std::pair<QString, QString>> other = subject->keyAndName();
    ASSERT_TRUE(other);
    printer().setPaperName(other->second);
    printer().setOrientation(Orientation::Landscape);

    // Another printer, then this one again: each time its own setup.
    printer().SetPrinterIndex(subject->otherIndex());
    EXPECT_EQ(printer().PrinterIndex(), subject->otherIndex());
    EXPECT_EQ(printer().orientation(), Orientation::Portrait);
    select();
    EXPECT_EQ(printer().currentPaperName(), subject->defaultPaper());
    EXPECT_EQ(printer().orientation(), Orientation::Portrait);

    // Choosing the same printer again reads its setup again too.
    printer().setPaperName(other->second);
    printer().setOrientation(Orientation::Landscape);
    select();
    EXPECT_EQ(printer().currentPaperName(), subject->defaultPaper());
    EXPECT_EQ(printer().orientation(), Orientation::Portrait);
}

TEST_P(PrinterContract, ReadingTheListAgainKeepsPrinterPaperAndOrientation) {
    select();
    const QString name = printer().PrinterName();
    const std::optional<std::pair<QString, QString>> other = subject->keyAndName();
    ASSERT_TRUE(other);
    printer().setPaperName(other->second);
    printer().setOrientation(Orientation::Landscape);
    printer().Refresh();
    EXPECT_EQ(printer().PrinterName(), name);
    EXPECT_EQ(printer().currentPaperName(), other->second);
    EXPECT_EQ(printer().orientation(), Orientation::Landscape);
}

TEST_P(PrinterContract, PaperNamesMatchRegardlessOfCaseAndByKey) {
    select();
    const QStringList names = printer().PaperNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        for (const QString& asked : {name, name.toLower(), name.toUpper()}) {
            printer().setPaperName(subject->defaultPaper());
            printer().setPaperName(asked);
            EXPECT_EQ(printer().currentPaperName(), name) << asked.toStdString();
        }
    }
    const std::optional<std::pair<QString, QString>> keyed = subject->keyAndName();
    ASSERT_TRUE(keyed);
    for (const QString& key : {keyed->first, keyed->first.toLower()}) {
        printer().setPaperName(subject->defaultPaper());
        printer().setPaperName(key);
        EXPECT_EQ(printer().currentPaperName(), keyed->second) << key.toStdString();
    }
    printer().setPaperName(subject->defaultPaper());
    expectPrinterError([&] { printer().setPaperName(QStringLiteral("No Such Paper 99")); }, {},
                       "unknown paper");
    EXPECT_EQ(printer().currentPaperName(), subject->defaultPaper());
}

// The margins around the printable area, in both orientations: landscape
// lays the content's top along the paper's left edge, so its left margin
// is the portrait bottom one, its top the portrait left, its right the
// portrait top and its bottom the portrait right.
TEST_P(PrinterContract, MarginsInBothOrientations) {
    select();
    const Margins m = subject->portraitMargins();
    struct Facts {
        int fullWidth, fullHeight, left, top, right, bottom, dpiX, dpiY;
    };
    const auto facts = [&] {
        Facts f{};
        f.fullWidth = printer().GetDeviceCaps(DeviceCap::PhysicalWidth);
        f.fullHeight = printer().GetDeviceCaps(DeviceCap::PhysicalHeight);
        f.left = printer().GetDeviceCaps(DeviceCap::PhysicalOffsetX);
        f.top = printer().GetDeviceCaps(DeviceCap::PhysicalOffsetY);
        f.right = f.fullWidth - f.left - printer().PageWidth();
        f.bottom = f.fullHeight - f.top - printer().PageHeight();
        f.dpiX = printer().GetDeviceCaps(DeviceCap::LogPixelsX);
        f.dpiY = printer().GetDeviceCaps(DeviceCap::LogPixelsY);
        return f;
    };
    const Facts portrait = facts();
    EXPECT_LT(portrait.fullWidth, portrait.fullHeight);
    EXPECT_EQ((Margins{portrait.left, portrait.top, portrait.right, portrait.bottom}), m);

    printer().setOrientation(Orientation::Landscape);
    const Facts landscape = facts();
    EXPECT_EQ(landscape.fullWidth, portrait.fullHeight);
    EXPECT_EQ(landscape.fullHeight, portrait.fullWidth);
    EXPECT_EQ(landscape.dpiX, portrait.dpiY);
    EXPECT_EQ(landscape.dpiY, portrait.dpiX);
    EXPECT_EQ(landscape.left, m[3]);
    EXPECT_EQ(landscape.top, m[0]);
    EXPECT_EQ(landscape.right, m[1]);
    EXPECT_EQ(landscape.bottom, m[2]);

    printer().setOrientation(Orientation::Portrait);
    const Facts back = facts();
    EXPECT_EQ((Margins{back.left, back.top, back.right, back.bottom}), m);
}

TEST_P(PrinterContract, WhileAJobRunsChangesAreRefusedAsBusy) {
    select();
    printer().BeginDoc();
    ASSERT_TRUE(printer().Printing());
    const QString busy = QStringLiteral("印刷実行中です");
    const QString paper = printer().currentPaperName();
    expectPrinterError([&] { printer().BeginDoc(); }, busy, "BeginDoc");
    expectPrinterError([&] { printer().setOrientation(Orientation::Landscape); }, busy,
                       "setOrientation");
    expectPrinterError([&] { printer().setPaperName(subject->keyAndName().value().second); }, busy,
                       "setPaperName");
    expectPrinterError([&] { printer().SetPrinterIndex(subject->otherIndex()); }, busy,
                       "SetPrinterIndex");
    EXPECT_TRUE(printer().Printing());
    EXPECT_EQ(printer().PrinterIndex(), subject->index());
    EXPECT_EQ(printer().orientation(), Orientation::Portrait);
    EXPECT_EQ(printer().currentPaperName(), paper);
    printer().Abort();
    EXPECT_FALSE(printer().Printing());
    printer().setOrientation(Orientation::Landscape);  // free again
    EXPECT_EQ(printer().orientation(), Orientation::Landscape);
}

TEST_P(PrinterContract, TheJobKeepsTheTitleSetWhenItBegan) {
    select();
    printer().setTitle(title("Begun"));
    printer().BeginDoc();
    printer().setTitle(title("Later"));
    printer().canvas().Rectangle(0, 0, 100, 100);
    printer().EndDoc();
    EXPECT_FALSE(printer().Printing());
    EXPECT_EQ(subject->lastJobTitle(), std::optional<QString>(title("Begun")));
    EXPECT_EQ(printer().Title(), title("Later"));
}

TEST_P(PrinterContract, NewPageAddsAPageAndNeedsAJob) {
    select();
    expectPrinterError([&] { printer().NewPage(); }, {}, "NewPage without a job");
    expectPrinterError([&] { (void)printer().canvas(); }, {}, "canvas without a job");
    printer().EndDoc();  // nothing open: nothing happens
    EXPECT_FALSE(printer().Printing());

    printer().setTitle(title("Pages"));
    printer().BeginDoc();
    printer().canvas().Rectangle(0, 0, 100, 100);
    printer().NewPage();
    printer().canvas().Rectangle(0, 0, 100, 100);
    printer().EndDoc();
    EXPECT_EQ(subject->lastJobPages(), std::optional<int>(2));
}

TEST_P(PrinterContract, AFailedEndDocEndsTheJobAndTheNextOneRuns) {
    select();
    if (!subject->failNextEndDoc())
        GTEST_SKIP() << "an end that fails cannot be brought about on this printer";
    printer().setTitle(title("Failed"));
    printer().BeginDoc();
    printer().canvas().Rectangle(0, 0, 100, 100);
    expectPrinterError([&] { printer().EndDoc(); }, {}, "EndDoc");
    EXPECT_FALSE(printer().Printing());
    EXPECT_EQ(subject->lastJobTitle(), std::nullopt);
    printer().BeginDoc();  // the printer is free again
    EXPECT_TRUE(printer().Printing());
    printer().Abort();
}

TEST_P(PrinterContract, AFailedNewPageLeavesTheJobOpenToAbandon) {
    select();
    if (!subject->failNextNewPage())
        GTEST_SKIP() << "a page that cannot start cannot be brought about on this printer";
    printer().BeginDoc();
    expectPrinterError([&] { printer().NewPage(); }, {}, "NewPage");
    EXPECT_TRUE(printer().Printing());
    printer().Abort();
    EXPECT_FALSE(printer().Printing());
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterContract,
    ::testing::Values(
        SubjectKind{"Fake", [] { return std::make_unique<FakeSubject>(); }},
        SubjectKind{"PdfPrinter", [] { return std::make_unique<PdfSubject>(); }},
        SubjectKind{"VexPDF",
                    [] { return std::make_unique<QueueSubject>(QStringLiteral("VexPDF")); }},
        SubjectKind{"VexPDFMargins",
                    [] { return std::make_unique<QueueSubject>(QStringLiteral("VexPDFMargins")); }},
        SubjectKind{"VexPDFLetter",
                    [] { return std::make_unique<QueueSubject>(QStringLiteral("VexPDFLetter")); }},
        // The window's printer object: the queues read on a thread of their own.
        SubjectKind{"VexPDFReadInBackground",
                    [] {
                        return std::make_unique<QueueSubject>(
                            QStringLiteral("VexPDF"), SystemPrinter::Queues::ReadInBackground);
                    }}),
    [](const ::testing::TestParamInfo<SubjectKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
