#include "app/proof_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include "support/recording_canvas.h"
#include "support/test_files.h"
#include "support/test_profiles.h"
#include "widgets/column_list_box.h"
#include "widgets/paint_box.h"

namespace vex {
namespace {

QRgb rgbOf(TColor color) { return qRgb(redOf(color), greenOf(color), blueOf(color)) & 0xFFFFFF; }

class ProofViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (test::genericCmykBytes().isEmpty()) {
            if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
            GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
        }
        fake.screen.area = QRect(0, 0, 1000, 700);
        window = std::make_unique<MainWindow>(fake.platform());
        // No colord here: the bus address leads nowhere, at once.
        window->proofView().colordBus = QStringLiteral("unix:path=/nonexistent/colord-bus");
        // The user's own choices stay out of the tests.
        window->proofView().chosenProfiles().setFile(settingsDir.filePath(QStringLiteral("printer-profiles")));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        box = window->colorSamplePage()->paintBox();
    }

    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    void turnOn() {
        action("MproofView")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
        ASSERT_NE(window->proofView().active(), nullptr) << "errors: " << fake.dialogs.errors.size();
    }

    // The middle of row 10's solid swatch, pure red on the sheet.
    QPoint redSwatch(const QImage& image) const {
        return QPoint(image.width() * 145 / 1000, image.height() * 1145 / 1900);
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

    test::FakePlatform fake;
    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;
    PaintBox* box = nullptr;
};

TEST_F(ProofViewTest, SwitchDrawsTheSwatchesInTheProofsColoursAndOffInTheirOwn) {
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
    ASSERT_NE(proof.proof(red), red);
    image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, rgbOf(proof.proof(red)));

    // Printing stays unmanaged: the job gets the sheet's own red.
    window->onPrintClicked();
    ASSERT_EQ(fake.printer.jobs.size(), 1u);
    bool rawRed = false;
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
// the printer setup dialog ends the view, and OK on the same printer keeps it.
TEST_F(ProofViewTest, AnotherPrinterChosenInTheSetupDialogEndsTheView) {
    turnOn();
    fake.dialogs.setupConfirms = true;
    fake.dialogs.setupAction = [](Printer&) {};
    action("PrintSetup1")->trigger();
    EXPECT_NE(window->proofView().active(), nullptr) << "the same printer keeps its proof";

    for (const char* item : {"PrintSetup1", "MPrinterName"}) {
        if (!window->proofView().active()) turnOn();
        const QString before = fake.printer.PrinterName();
        fake.dialogs.setupAction = [](Printer& printer) {
            printer.SetPrinterIndex(printer.PrinterIndex() == 0 ? 1 : 0);
        };
        action(item)->trigger();
        ASSERT_NE(fake.printer.PrinterName(), before) << item;
        EXPECT_EQ(window->proofView().active(), nullptr) << item;
        EXPECT_FALSE(action("MproofView")->isChecked()) << item;
        EXPECT_FALSE(action("ToolButtonProof")->isChecked()) << item;
    }
}

// The header line of the colour sample sheet as the window draws it now.
QString headerOf(MainWindow& window) {
    test::RecordingCanvas canvas;
    drawThroughProof(window.context(), canvas,
                     [&](Canvas& c) { drawColorSampleScreen(window.context(), c, QSize(1000, 1900)); });
    for (const auto& text : canvas.texts())
        if (text.text.startsWith(QStringLiteral("色見本"))) return text.text;
    return {};
}

TEST_F(ProofViewTest, HeaderNamesTheProfileAndIntentOnlyWhileOn) {
    const QString plain = headerOf(*window);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.contains(QStringLiteral("色校正")));

    turnOn();
    action("MintentPerceptual")->trigger();
    EXPECT_TRUE(action("MintentPerceptual")->isChecked());
    EXPECT_FALSE(action("MintentRelative")->isChecked());
    const QString proofed = headerOf(*window);
    EXPECT_TRUE(proofed.endsWith(QStringLiteral("　［色校正：汎用 CMYK（シミュレーション）・知覚的］"))) << proofed.toStdString();

    action("MproofView")->trigger();
    EXPECT_FALSE(headerOf(*window).contains(QStringLiteral("色校正")));
}

TEST_F(ProofViewTest, GamutMarksFrameAnOutOfGamutSwatchAndKeepItsColour) {
    turnOn();
    ColourProof& proof = *window->proofView().active();
    const TColor red = rgbColor(255, 0, 0);
    ASSERT_FALSE(proof.of(red).inGamut);
    QImage image = box->grab().toImage();
    EXPECT_NE(firstOtherLeftOf(image, redSwatch(image)), rgbOf(ProofCanvas::kGamutMarkColor));

    action("MgamutMarks")->trigger();
    EXPECT_TRUE(action("MgamutMarks")->isChecked());
    image = box->grab().toImage();
    EXPECT_EQ(image.pixel(redSwatch(image)) & 0xFFFFFF, rgbOf(proof.proof(red)));
    EXPECT_EQ(firstOtherLeftOf(image, redSwatch(image)), rgbOf(ProofCanvas::kGamutMarkColor));
}

TEST_F(ProofViewTest, AProfileThatCannotBeReadIsReportedAndTheViewStaysOff) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printer.icc"));
    ASSERT_TRUE(test::writeTestFile(file, "not a profile"));
    // A file chosen for the printer once, that is no profile now.
    window->proofView().chosenProfiles().remember(fake.printer.PrinterName(), file);

    action("MproofView")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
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
    EXPECT_EQ(proofListNote(window->context(), red), QString());

    turnOn();
    ColourProof& proof = *window->proofView().active();
    const QString redNote = proofListNote(window->context(), red);
    EXPECT_EQ(redNote, QStringLiteral("　ΔE %1").arg(proof.of(red).deltaE, 0, 'f', 1));
    EXPECT_GT(proof.of(red).deltaE, 1.0);
    action("MgamutMarks")->trigger();
    EXPECT_EQ(proofListNote(window->context(), red), redNote + QStringLiteral("　▲色域外"));
    ASSERT_TRUE(proof.of(grey).inGamut);
    EXPECT_FALSE(proofListNote(window->context(), grey).contains(QStringLiteral("色域外")));
}

TEST_F(ProofViewTest, WebColourListShowsTheNotesWhileOn) {
    window->pageTabs()->setCurrentIndex(3);
    auto* list = window->findChild<ColumnListBox*>(QStringLiteral("ListBoxWebName"));
    ASSERT_NE(list, nullptr);
    window->findChild<QComboBox*>(QStringLiteral("CBwebcolorName"))->setCurrentIndex(1);
    ASSERT_GT(list->count(), 1);
    QApplication::processEvents();
    const QImage off = list->viewport()->grab().toImage();
    turnOn();
    QApplication::processEvents();
    const QImage on = list->viewport()->grab().toImage();
    EXPECT_NE(on, off) << "the entries show their ΔE while the view is on";
    action("MproofView")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(list->viewport()->grab().toImage(), off);
}

}  // namespace
}  // namespace vex
