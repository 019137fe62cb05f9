/*
 * Drives the real main window on a fake platform and checks that the proof view changes what the
 * screen shows while the print job keeps the sheet's own colours. The fixture shows a window with
 * colord unreachable and an empty choice file, so the generic CMYK profile is what a printer gets
 * unless a test remembers a file for it. Menu actions start a look-up that finishes later, so
 * tests wait until turningOn() is false before they read active(). Results are then read from
 * grabbed pixels, from drawing calls recorded by a canvas, or from the status bar and the fake's
 * error list.
 */
#include "app/proof_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/color_samples.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/printer_profile_source.h"
#include "colour_proof/proof_canvas.h"
#include "support/fake_platform.h"
#include "sheets/header_line.h"
#include "support/recording_canvas.h"
#include "support/test_files.h"
#include "support/test_profiles.h"
#include "widgets/column_list_box.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

// Drops the alpha byte qRgb sets to 0xFF, so the result compares with a grabbed pixel masked the
// same way: pure red gives 0xFF0000, not 0xFFFF0000.
QRgb rgbOf(TColor color) { return qRgb(redOf(color), greenOf(color), blueOf(color)) & 0xFFFFFF; }

// Tests here need the generic CMYK profile, so without it they are skipped, or fail where the
// environment declares it required. Both ways leave SetUp before a window exists.
class ProofViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (test::genericCmykBytes().isEmpty()) {
            if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
            GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
        }
        // The screen's size is set before the window is built on this platform, so the window
        // never sees another one.
        fake.screen.area = QRect(0, 0, 1000, 700);
        // Built but not yet shown: the bus address and the choice file below are replaced before a
        // test can start a look-up that would use them.
        window = std::make_unique<MainWindow>(fake.platform());
        // No colord here: the bus address leads nowhere, at once.
        window->proofView().colordBus = QStringLiteral("unix:path=/nonexistent/colord-bus");
        // The user's own choices stay out of the tests.
        window->proofView().chosenProfiles().setFile(settingsDir.filePath(QStringLiteral("printer-profiles")));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Taken last, so box stays null if any step above ended SetUp early; the test body does
        // not run in that case.
        box = window->colorSamplePage()->paintBox();
    }

    // No look-up of the proof view outlives the test, whose window and
    // files it would reach.
    void TearDown() override {
        // TearDown runs even after SetUp skipped or failed, when window is still null. The wait
        // covers look-ups a test started and did not wait for, for up to 20 seconds.
        if (window) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !window->proofView().lookingUp(); }, 20000));
        }
    }

    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // Returns void because the ASSERT macros need it. Waiting for turningOn() to end is not
    // enough, since it also ends when the profile was refused; active() tells the two apart.
    void turnOn() {
        action("MproofView")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
        ASSERT_NE(window->proofView().active(), nullptr) << "errors: " << fake.dialogs.errors.size();
    }

    // The middle of row 10's solid swatch, pure red on the sheet.
    QPoint redSwatch(const QImage& image) const {
        // Scales a point of the 1000 by 1900 sheet to the grabbed image, whatever its size: an
        // image of 500 by 950 gives (72, 572). Multiplying comes first, as 145 / 1000 alone is 0
        // in integers.
        return QPoint(image.width() * 145 / 1000, image.height() * 1145 / 1900);
    }

    // The first pixel above `from` whose colour differs from `from`'s.
    static QRgb firstOtherAbove(const QImage& image, QPoint from) {
        const QRgb inside = image.pixel(from) & 0xFFFFFF;
        // Row 0 is included. A column of one colour up to the edge falls through to the starting
        // colour, so a result equal to it means that nothing else was found.
        for (int y = from.y(); y >= 0; --y) {
            const QRgb here = image.pixel(from.x(), y) & 0xFFFFFF;
            if (here != inside) return here;
        }
        return inside;
    }

    // The first pixel left of `from` whose colour differs from `from`'s.
    static QRgb firstOtherLeftOf(const QImage& image, QPoint from) {
        const QRgb inside = image.pixel(from) & 0xFFFFFF;
        for (int x = from.x(); x >= 0; --x) {
            const QRgb here = image.pixel(x, from.y()) & 0xFFFFFF;
            if (here != inside) return here;
        }
        return inside;
    }

    // Members are destroyed in reverse order: the window goes first, while the choice file's
    // folder and the fake devices it refers to still exist.
    test::FakePlatform fake;
    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;
    // Owned by the window; valid only as long as the window lives.
    PaintBox* box = nullptr;
};

TEST_F(ProofViewTest, SwitchDrawsTheSwatchesInTheProofsColoursAndOffInTheirOwn) {
    // The starting state other tests build on: view off, relative intent, black point compensation
    // on.
    EXPECT_FALSE(action("MproofView")->isChecked());
    EXPECT_TRUE(action("MintentRelative")->isChecked());
    EXPECT_TRUE(action("MblackPoint")->isChecked());
    QImage image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, 0xFF0000u);

    turnOn();
    EXPECT_TRUE(action("MproofView")->isChecked());
    ColourProof& proof = *window->proofView().active();
    EXPECT_EQ(proof.profileName(), genericCmykProfileName());
    const TColor red = rgbColor(255, 0, 0);
    // Guards the checks below: if the proof left red unchanged, a screen drawn without it would
    // pass as well.
    ASSERT_NE(proof.proof(red), red);
    image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, rgbOf(proof.proof(red)));

    // Printing stays unmanaged: the job gets the sheet's own red.
    window->onPrintClicked();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    bool rawRed = false;
    // No call may carry the proofed red, and at least one must carry the raw red; without the
    // second condition a job that drew no swatch would pass.
    for (const auto& call : fake.printer.jobs.back().calls) {
        EXPECT_NE(call.brush.color, proof.proof(red));
        rawRed = rawRed || call.brush.color == red;
    }
    EXPECT_TRUE(rawRed);

    action("MproofView")->trigger();
    EXPECT_EQ(window->proofView().active(), nullptr);
    EXPECT_FALSE(action("MproofView")->isChecked());
    image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ProofViewTest, ToolbarButtonIsTheSameSwitchAsTheMenuItem) {
    QAction* button = action("ToolButtonProof");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isCheckable());
    EXPECT_FALSE(button->isChecked());

    button->trigger();
    // The wait is written out because turnOn() triggers the menu item, and here the button has to
    // be what starts the view.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
    ASSERT_NE(window->proofView().active(), nullptr);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(action("MproofView")->isChecked());

    // Off from the menu: the button comes up with it.
    action("MproofView")->trigger();
    EXPECT_EQ(window->proofView().active(), nullptr);
    EXPECT_FALSE(button->isChecked());
}

// The proof is of the printer it was made for: choosing another printer in
// the printer setup dialog remakes the view through the new printer's
// profile and the status bar says so; OK on the same printer keeps it.
TEST_F(ProofViewTest, AnotherPrinterChosenInTheSetupDialogIsFollowedByTheView) {
    turnOn();
    const ColourProof* first = window->proofView().active();
    fake.dialogs.setupConfirms = true;
    // The dialog is confirmed but changes nothing. Comparing the pointer, not the profile name,
    // shows that the proof was kept and not made again with equal content.
    fake.dialogs.setupAction = [](Printer&) {};
    action("PrintSetup1")->trigger();
    EXPECT_EQ(window->proofView().active(), first) << "the same printer keeps its proof";

    auto* statusBar = window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    ASSERT_NE(statusBar, nullptr);
    // Both items open the printer setup. The second round switches back to the printer the first
    // one left, so the view is followed in both directions.
    for (const char* item : {"PrintSetup1", "MPrinterName"}) {
        const QString before = fake.printer.PrinterName();
        fake.dialogs.setupAction = [](Printer& printer) {
            printer.SetPrinterIndex(printer.PrinterIndex() == 0 ? 1 : 0);
        };
        action(item)->trigger();
        ASSERT_NE(fake.printer.PrinterName(), before) << item;
        // The view is remade by a look-up, so active() is meaningful only once this has ended.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); })) << item;
        ASSERT_NE(window->proofView().active(), nullptr) << item;
        EXPECT_TRUE(action("MproofView")->isChecked()) << item;
        EXPECT_TRUE(action("ToolButtonProof")->isChecked()) << item;
        EXPECT_TRUE(statusBar->currentMessage().contains(fake.printer.PrinterName())) << statusBar->currentMessage().toStdString();
        EXPECT_TRUE(statusBar->currentMessage().contains(QStringLiteral("切り替えました")))
            << statusBar->currentMessage().toStdString();
    }
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

// A new printer whose profile cannot be used ends the view with a word in
// the status bar, not a box over the printer setup the user just closed.
TEST_F(ProofViewTest, APrinterWithoutAUsableProfileEndsTheViewAndSaysWhy) {
    turnOn();
    fake.dialogs.setupConfirms = true;
    fake.dialogs.setupAction = [](Printer& printer) { printer.SetPrinterIndex(printer.PrinterIndex() == 0 ? 1 : 0); };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("broken.icc"));
    ASSERT_TRUE(test::writeTestFile(file, "not a profile"));
    // Choices are kept by printer name, so the other printer is made current just long enough to
    // read its name, then the first one is restored. The switch the view has to follow is the one
    // setupAction makes below.
    fake.printer.SetPrinterIndex(fake.printer.PrinterIndex() == 0 ? 1 : 0);
    window->proofView().chosenProfiles().remember(fake.printer.PrinterName(), file);
    fake.printer.SetPrinterIndex(fake.printer.PrinterIndex() == 0 ? 1 : 0);

    action("MPrinterName")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
    // Nothing is left of the old printer's proof either: the view ends instead of going on with
    // colours of a printer no longer chosen.
    EXPECT_EQ(window->proofView().active(), nullptr);
    EXPECT_FALSE(action("MproofView")->isChecked());
    const QString said = window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage();
    EXPECT_TRUE(said.contains(QStringLiteral("broken.icc"))) << said.toStdString();
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

// The header lines of the colour sample sheet as the window draws it now,
// in a box `width` pixels wide: the sheet's own and the proof's below it.
QStringList headerOf(MainWindow& window, int width = 1000) {
    test::RecordingCanvas canvas;
    // Draws by way of drawThroughProof, so the canvas records the proof's line only while the view
    // is on; with it off, the list holds the sheet's own header alone.
    drawThroughProof(window.context(), canvas,
                     [&](Canvas& c) { drawColorSampleScreen(window.context(), c, QSize(width, 1900)); });
    QStringList lines;
    // Header lines start at the left edge and lie less than 60 pixels below the first text: with
    // the first at y 10, a text at 69 counts and one at 70 does not. Stopping at two keeps later
    // rows of the sheet out.
    for (const auto& text : canvas.texts())
        if (text.x1 == 0 && text.y1 < canvas.texts().front().y1 + 60 && lines.size() < 2) lines << text.text;
    return lines;
}

TEST_F(ProofViewTest, HeaderSaysProfileIntentAndBlackPointCompensationOnlyWhileOn) {
    const QStringList plain = headerOf(*window);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_TRUE(plain.front().startsWith(QStringLiteral("色見本")));
    EXPECT_FALSE(plain.join(QString()).contains(QStringLiteral("色校正")));

    turnOn();
    // Intent and compensation are changed with the view already on, and the header is read at
    // once, with no wait: these switches have to act on the proof in use.
    action("MintentPerceptual")->trigger();
    EXPECT_TRUE(action("MintentPerceptual")->isChecked());
    EXPECT_FALSE(action("MintentRelative")->isChecked());
    QStringList proofed = headerOf(*window);
    ASSERT_EQ(proofed.size(), 2);
    EXPECT_EQ(proofed[1], QStringLiteral("［色校正：汎用 CMYK（シミュレーション）・知覚的・黒点補正 あり］"));
    action("MblackPoint")->trigger();
    proofed = headerOf(*window);
    ASSERT_EQ(proofed.size(), 2);
    EXPECT_EQ(proofed[1], QStringLiteral("［色校正：汎用 CMYK（シミュレーション）・知覚的・黒点補正 なし］"));

    // With the marks, the legend says what they and the figures mean.
    action("MgamutMarks")->trigger();
    // Drawn 2000 pixels wide so that the full legend has room; on a narrow sheet it is shortened.
    proofed = headerOf(*window, 2000);
    ASSERT_EQ(proofed.size(), 2);
    EXPECT_TRUE(proofed[1].endsWith(gamutLegend())) << proofed[1].toStdString();

    action("MproofView")->trigger();
    EXPECT_FALSE(headerOf(*window).join(QString()).contains(QStringLiteral("色校正")));
}

// A canvas whose text widths follow the font's height, as real text does.
class ScaledTextCanvas : public test::RecordingCanvas {
public:
    // Half the font height per character: 10 characters at height 16 are 80 pixels wide, at height
    // 8 only 40. A width that ignored the font would never reward drawing the line smaller.
    int TextWidth(const QString& text) override { return font.height * static_cast<int>(text.size()) / 2; }
};

// Whatever the width, the proof's line fits the sheet: the legend in
// short, then the profile's name shortened, then smaller; its whole
// name in the tooltip.
TEST_F(ProofViewTest, TheProofsLineFitsANarrowSheetAndTheTooltipHasItWhole) {
    turnOn();
    action("MgamutMarks")->trigger();
    ColourProof& proof = *window->proofView().active();
    // From ample room to very little, so each way of shortening gets its turn. At height 16 a
    // width of 120 holds 15 characters.
    for (const int width : {2000, 700, 450, 300, 120}) {
        ScaledTextCanvas canvas;
        canvas.font.height = 16;
        ProofCanvas proofed(canvas, proof, true);
        drawSheetHeader(proofed, QStringLiteral("色見本"), width);
        const test::RecordingCanvas::Call* note = nullptr;
        // Keeps the last matching call. The pointer reaches into canvas.calls, so nothing may be
        // drawn on this canvas while it is in use.
        for (const auto& call : canvas.calls)
            if (call.text.startsWith(QStringLiteral("［色校正"))) note = &call;
        ASSERT_NE(note, nullptr) << width;
        // The same formula as TextWidth, but with the font height recorded in the call, so a line
        // that was made smaller is measured at the size it was drawn in.
        EXPECT_LE(note->font.height * note->text.size() / 2, width) << width << " " << note->text.toStdString();
        // Compensation and the gamut mark's meaning have to survive at every width; only the
        // wording around them may shrink.
        EXPECT_TRUE(note->text.contains(QStringLiteral("黒点補正 あり"))) << note->text.toStdString();
        EXPECT_TRUE(note->text.contains(QStringLiteral("▲色域外"))) << note->text.toStdString();
        EXPECT_EQ(proofed.font.height, 16) << "the font is the sheet's again";
    }
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("汎用 CMYK（シミュレーション）")));
    EXPECT_TRUE(box->toolTip().contains(gamutLegend()));
}

TEST_F(ProofViewTest, GamutMarksGoOnTheSolidSwatchOnlyAndKeepItsColour) {
    turnOn();
    ColourProof& proof = *window->proofView().active();
    const TColor red = rgbColor(255, 0, 0);
    // Red must lie outside the printer's gamut, or no mark would be due and the last check could
    // not succeed.
    ASSERT_FALSE(proof.gamut(red).inGamut);
    const auto markAbove = [&](const QImage& image) {
        // From the middle of the swatch's left edge upwards: the mark's
        // black frame in its corner, or the white sheet.
        const QPoint middle = redSwatch(image);
        // Steps left while the neighbour has the swatch's colour, so left ends on the swatch's
        // first column. The search upwards then runs one pixel further in: a swatch starting at x
        // 100 is searched at 101. The middle column would miss a mark that sits in the corner.
        int left = middle.x();
        while (left > 0 && (image.pixel(left - 1, middle.y()) & 0xFFFFFF) == (image.pixel(middle) & 0xFFFFFF)) --left;
        return firstOtherAbove(image, QPoint(left + 1, middle.y()));
    };
    QImage image = box->grab().toImage();
    // Without marks the first other colour above the swatch is the sheet's white, which makes the
    // black found later attributable to the mark.
    EXPECT_EQ(markAbove(image), 0xFFFFFFu);

    action("MgamutMarks")->trigger();
    EXPECT_TRUE(action("MgamutMarks")->isChecked());
    image = box->grab().toImage();
    // Read in the middle of the swatch, which the mark must leave in the proof's colour.
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, rgbOf(proof.proof(red)));
    EXPECT_EQ(markAbove(image), 0x000000u);
}

TEST_F(ProofViewTest, AProfileThatCannotBeReadIsReportedAndTheViewStaysOff) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printer.icc"));
    ASSERT_TRUE(test::writeTestFile(file, "not a profile"));
    // A file chosen for the printer once, that is no profile now.
    window->proofView().chosenProfiles().remember(fake.printer.PrinterName(), file);

    // turnOn() would fail here, as it requires an active proof. The file was remembered directly,
    // without the check the menu item makes, so the fault first shows in this look-up.
    action("MproofView")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
    // Here the user asked for the view, so the reason comes in an error box, not in the status bar
    // as after a change of printer.
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    EXPECT_TRUE(fake.dialogs.errors.front().text.contains(QStringLiteral("printer.icc")))
        << fake.dialogs.errors.front().text.toStdString();
    EXPECT_EQ(window->proofView().active(), nullptr);
    EXPECT_FALSE(action("MproofView")->isChecked());
    const QImage image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(ProofViewTest, ListNoteGivesEachColoursDifferenceAndMarksWhileOn) {
    const TColor red = rgbColor(255, 0, 0);
    const TColor grey = rgbColor(128, 128, 128);
    EXPECT_TRUE(proofListNote(window->context(), red).deltaE.isEmpty());

    turnOn();
    ColourProof& proof = *window->proofView().active();
    const ProofListNote redNote = proofListNote(window->context(), red);
    // The expected text is built from the proof's own figure with one decimal, so a difference of
    // 12.34 reads ΔE 12.3 and the test does not depend on the installed profile's exact values.
    EXPECT_EQ(redNote.deltaE, QStringLiteral("ΔE %1").arg(proof.of(red).deltaE, 0, 'f', 1));
    EXPECT_TRUE(redNote.gamut.isEmpty()) << "no marks asked for";
    EXPECT_GT(proof.of(red).deltaE, 1.0);
    action("MgamutMarks")->trigger();
    EXPECT_EQ(proofListNote(window->context(), red).gamut, QStringLiteral("▲色域外"));
    // Establishes that grey is printable, so the empty note below means no mark was due, with
    // marks still switched on.
    ASSERT_TRUE(proof.gamut(grey).inGamut);
    EXPECT_TRUE(proofListNote(window->context(), grey).gamut.isEmpty());
}

TEST_F(ProofViewTest, WebColourListShowsTheNotesWhileOn) {
    // The list's page is brought to the front and filled through the combo box before anything is
    // grabbed, so the images compare entries and not an empty list.
    window->pageTabs()->setCurrentIndex(3);
    auto* list = window->findChild<ColumnListBox*>(QStringLiteral("ListBoxWebName"));
    ASSERT_NE(list, nullptr);
    window->findChild<QComboBox*>(QStringLiteral("CBwebcolorName"))->setCurrentIndex(1);
    ASSERT_GT(list->count(), 1);
    // Lets pending layout and paint events run first; otherwise the images could differ for
    // reasons that have nothing to do with the view.
    QApplication::processEvents();
    const QImage off = list->viewport()->grab().toImage();
    turnOn();
    QApplication::processEvents();
    const QImage on = list->viewport()->grab().toImage();
    EXPECT_NE(on, off) << "the entries show their ΔE while the view is on";
    action("MproofView")->trigger();
    QApplication::processEvents();
    // Compares the whole image with the first one: switching off has to remove the notes and leave
    // no other trace in the list.
    EXPECT_EQ(list->viewport()->grab().toImage(), off);
}

}  // namespace
}  // namespace vex
