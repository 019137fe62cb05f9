// The command line and the window on the same inputs give the same page:
// each row sets a sheet's inputs once in the window's controls and prints
// with the window's print command on the built-in PDF printer, and once
// gives them as options of `vexmira --sheet … --export FILE.pdf`; both PDF
// files are rasterised and compared pixel for pixel, the header line (the
// date and time of each print) left out. Checks of the printed page itself
// (its size, the colours in place) run on the same page.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "colors/web_colors.h"
#include "entry/color_list_storage.h"
#include "platform/qt_screen.h"
#include "printing/system_printer.h"
#include "support/cli_sheet_test.h"
#include "support/color_sheet_page.h"
#include "support/pdf_raster.h"
#include "widgets/spin_edit.h"

namespace vex {
namespace {

// The rasterisation of both pages.
constexpr int kDpi = 50;

// The window on the real printer object with the built-in PDF printer
// only (as a .pdf export has it) and the real screen, so that every fact a
// sheet reads is the one the command line reads; the PDF printer's file
// prompt answers the test's file.
class PrintingWindow {
  public:
    explicit PrintingWindow(const QString& pdf) : printer(SystemPrinter::Queues::PdfOnly) {
        printer.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
    }

    // Brings page `index` to the front, as a click on its tab does; the
    // controls of a page are looked up only once it is in front.
    void showPage(int index) { window->pageTabs()->setCurrentIndex(index); }
    template <typename W>
    W* control(const char* name) const {
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void trigger(const char* action) const {
        if (auto* item = control<QAction>(action)) item->trigger();
    }
    void click(const char* button) const {
        if (auto* item = control<QToolButton>(button)) item->click();
    }
    void setText(const char* edit, const QString& text) const {
        if (auto* item = control<QLineEdit>(edit)) item->setText(text);
    }
    // The printer setup dialog confirmed with `paper` chosen.
    void choosePaper(const QString& paper) {
        dialogs.setupAction = [paper](Printer& chosen) { chosen.setPaperName(paper); };
        trigger("PrintSetup1");
        dialogs.setupAction = nullptr;
    }
    // Selects the web colours named, in the list the label mode shows.
    void selectWebColors(int labelMode, const QStringList& names) const {
        auto* list = control<QListWidget>("ListBoxWebName");
        if (!list) return;
        const auto& order = webModeUsesCodeOrder(labelMode) ? webColorsByCode() : webColorsByName();
        for (int row = 0; row < kWebColorCount; ++row) {
            const std::string_view name = order[static_cast<std::size_t>(row)].name;
            if (names.contains(
                    QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))))
                list->item(row)->setSelected(true);
        }
    }

    SystemPrinter printer;
    QtScreen screen;
    test::ScriptedDialogs dialogs;
    test::FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

// The page tabs in the window's order.
enum Page { kColorSamples, kGradation, kSpecified, kWeb, kPrintArea };

struct SameInputsCase {
    const char* name;
    // Options of the command line; "{colors}" stands for the test's colour
    // list file.
    std::vector<const char*> options;
    // The same inputs given in the window, its page in front.
    std::function<void(PrintingWindow&, const QString& colorList)> enter;
    // The sheet starts with the header line of the print's date and time.
    bool header;
    // Checks of the page itself; may be empty.
    std::function<void(const QImage&)> check;
};

void PrintTo(const SameInputsCase& c, std::ostream* os) {
    *os << c.name;
}

// Where the sheet's body starts: the header line stands in the top 100 of
// the sheet's 1900 units of height (the first row of a sheet starts at 100).
constexpr double kHeaderBand = 100.0 / 1900.0;

// The pixels of the two pages that differ, the header band left out when
// asked; -1 when the pages differ in size.
int differingPixels(const QImage& a, const QImage& b, bool header) {
    if (a.size() != b.size()) return -1;
    const int top = header ? static_cast<int>(a.height() * kHeaderBand) : 0;
    int differing = 0;
    for (int y = top; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

// Pixels that are not white below the header band: the sheet was drawn.
int ink(const QImage& page) {
    int count = 0;
    for (int y = static_cast<int>(page.height() * kHeaderBand); y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) count += (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

// A point of the landscape sheet (units of 1000 × 1900) on the page.
QColor at(const QImage& page, int sheetX, int sheetY) {
    return QColor(page.pixel(page.width() * sheetX / 1000, page.height() * sheetY / 1900));
}

const SameInputsCase kCases[] = {
    {"ColourSamplesOnA4",
     {"--paper", "A4"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kColorSamples);
         w.choosePaper(QStringLiteral("A4"));
     },
     true,
     [](const QImage& page) {
         // A4 landscape at 50 dpi: 585 × 413 or 414, as the rasteriser rounds.
         EXPECT_EQ(page.width(), 585);
         EXPECT_NEAR(page.height(), 413, 1);
         EXPECT_TRUE(test::sixteenRowsInPlace(page));
     }},
    {"ColourSamplesWithoutIdentifierNames",
     {"--identifiers", "off"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kColorSamples);
         w.trigger("MdelphiOff");
     },
     true,
     [](const QImage& page) {
         // The names' column at the right of the sheet stays white.
         int names = 0;
         for (int y = static_cast<int>(page.height() * kHeaderBand); y < page.height(); ++y)
             for (int x = page.width() * 9 / 10 + 1; x < page.width(); ++x)
                 names += (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
         EXPECT_EQ(names, 0);
     }},
    {"GradationFromBlueInFiveSteps",
     {"--sheet", "gradation", "--start", "FF0000", "--interval", "002000", "--count", "5"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kGradation);
         w.setText("ER", QStringLiteral("FF"));
         w.setText("EG", QStringLiteral("00"));
         w.setText("EB", QStringLiteral("00"));
         w.setText("E16", QStringLiteral("002000"));
         if (auto* count = w.control<SpinEdit>("SpinEdit1")) count->setValue(5);
     },
     true,
     [](const QImage& page) {
         // The start, $00FF0000, is blue; the fifth row $00FF8000 is
         // blue with half green; no sixth row.
         EXPECT_EQ(at(page, 145, 245), QColor(0, 0, 255));
         EXPECT_EQ(at(page, 145, 645), QColor(0, 128, 255));
         EXPECT_EQ(at(page, 145, 745), QColor(Qt::white));
     }},
    {"SpecifiedColoursOfAListFile",
     {"--sheet", "specified", "--colors", "{colors}"},
     [](PrintingWindow& w, const QString& colorList) {
         w.showPage(kSpecified);
         w.dialogs.openNames = {colorList};
         w.click("SBsavecolor");  // the load button
     },
     true,
     [](const QImage& page) {
         EXPECT_EQ(at(page, 145, 245), QColor(255, 0, 0));
         EXPECT_EQ(at(page, 145, 345), QColor(0, 255, 0));
         EXPECT_EQ(at(page, 145, 445), QColor(Qt::white));
     }},
    {"WebColoursRedAndBlueByName",
     {"--sheet", "web", "--web-mode", "1", "--select", "red,blue"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kWeb);
         if (auto* mode = w.control<QComboBox>("CBwebcolorName")) mode->setCurrentIndex(1);
         w.selectWebColors(1, {QStringLiteral("red"), QStringLiteral("blue")});
     },
     true,
     [](const QImage& page) {
         EXPECT_GT(page.width(), page.height()) << "the sheet prints landscape";
         // Name order puts blue in row 0 and red in row 1 of the first
         // column; each swatch sampled well inside, below its text.
         EXPECT_EQ(at(page, 40, 100 + 150), QColor(0, 0, 255));
         EXPECT_EQ(at(page, 40, 337 + 150), QColor(255, 0, 0));
         EXPECT_EQ(at(page, 106, 100 + 150), QColor(255, 255, 255))
             << "right of the swatch the paper stays white";
         EXPECT_EQ(at(page, 40, 337 + 350), QColor(255, 255, 255)) << "no third colour";
     }},
    {"WebColoursAllInCodeOrderWithCodesOnAFiveByFourGrid",
     {"--sheet", "web", "--web-mode", "6", "--rows", "5", "--columns", "4", "--select", "all"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kWeb);
         if (auto* mode = w.control<QComboBox>("CBwebcolorName")) mode->setCurrentIndex(6);
         if (auto* rows = w.control<QSpinBox>("SEwebTATE")) rows->setValue(5);
         if (auto* columns = w.control<QSpinBox>("SEwebYOKO")) columns->setValue(4);
         w.click("SpeedButton1");  // select all
     },
     true,
     nullptr},
    {"PrintAreaOfA5Landscape",
     {"--sheet", "print-area", "--paper", "A5", "--orientation", "landscape"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kPrintArea);
         w.choosePaper(QStringLiteral("A5"));
         w.trigger("ToolButton5");  // portrait to landscape
     },
     false,
     [](const QImage& page) {
         // A5 landscape at 50 dpi: 413 × 291, give or take the rasteriser's rounding.
         EXPECT_NEAR(page.width(), 413, 1);
         EXPECT_NEAR(page.height(), 291, 1);
     }},
    {"PrintAreaWithoutPrinterInformation",
     {"--sheet", "print-area", "--printer-info", "off"},
     [](PrintingWindow& w, const QString&) {
         w.showPage(kPrintArea);
         w.trigger("MprinterInfoOff");
     },
     false,
     nullptr},
};

class WindowAndCommandLine : public test::CliSheetTest,
                             public ::testing::WithParamInterface<SameInputsCase> {};

TEST_P(WindowAndCommandLine, PrintTheSamePage) {
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const SameInputsCase& c = GetParam();
    const QString colorList = path(QStringLiteral("list.dat"));
    saveColorListFile(colorList, {QStringLiteral("0000FF"), QStringLiteral("00FF00")});

    const QString windowPdf = path(QStringLiteral("window.pdf"));
    {
        PrintingWindow w(windowPdf);
        const Orientation before = w.printer.orientation();
        c.enter(w, colorList);
        const Orientation chosen = w.printer.orientation();
        w.trigger("Print1");
        for (const auto& error : w.dialogs.errors) ADD_FAILURE() << error.text.toStdString();
        EXPECT_EQ(w.printer.orientation(), chosen) << "the print sets the orientation back";
        EXPECT_EQ(before, Orientation::Portrait);
    }
    ASSERT_TRUE(test::waitForCompletePdf(windowPdf, 0)) << "the window printed no PDF";
    const std::optional<QImage> fromWindow = test::rasterisePdf(windowPdf, kDpi);
    ASSERT_TRUE(fromWindow);

    QStringList options;
    for (const char* option : c.options)
        options << (QLatin1String(option) == QLatin1String("{colors}") ? colorList
                                                                       : QString::fromUtf8(option));
    const std::optional<QImage> fromCommandLine =
        exportPdfPage(options, QStringLiteral("cli.pdf"), kDpi);
    ASSERT_TRUE(fromCommandLine);

    EXPECT_GT(ink(*fromWindow), 0) << "the sheet is drawn";
    EXPECT_EQ(fromWindow->size(), fromCommandLine->size());
    EXPECT_EQ(differingPixels(*fromWindow, *fromCommandLine, c.header), 0);
    if (c.check) {
        {
            SCOPED_TRACE("the window's page");
            c.check(*fromWindow);
        }
        SCOPED_TRACE("the command line's page");
        c.check(*fromCommandLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, WindowAndCommandLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SameInputsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vex
