/*
 * Follows a printer choice from a printer object into the setup dialog, through its boxes and
 * buttons, and back onto the printer. The fixture resets one fake printer before each test; the
 * tests then build the dialog directly, call applyPrinterChoice() on its own, or run the whole
 * modal path through QtDialogs. In the modal path the answer has to be queued before the dialog
 * opens, because the call returns only once the dialog has closed. Afterwards the fake's state and
 * its record of orientation changes show what reached the printer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/error.h"
#include "platform/printer_choice.h"
#include "platform/printer_setup_dialog.h"
#include "platform/qt_dialogs.h"
#include "support/fake_printer.h"

namespace vex {
namespace {

// Chooses a printer in the dialog's list by its name (the list shows its
// own order, not the printer object's).
void choosePrinter(PrinterSetupDialog& dialog, const QString& name) {
    // The name is looked up in the entries' item data, not in their visible text, and findData()
    // gives -1 when nothing matches. A failed ASSERT leaves only this helper, so the calling test
    // still runs on.
    const int entry = dialog.printerBox()->findData(name);
    ASSERT_GE(entry, 0) << name.toStdString();
    dialog.printerBox()->setCurrentIndex(entry);
}

class PrinterSetupTest : public ::testing::Test {
protected:
    test::FakePrinter printer;
    void SetUp() override {
        printer.printers = {QStringLiteral("Office"), QStringLiteral("Label"), QStringLiteral("PDF")};
        printer.paperNames = {QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("A3")};
        printer.SetPrinterIndex(0);
        printer.setOrientation(Orientation::Portrait);
        // The record is emptied last, so that the tests that expect it to be empty see only the
        // changes they caused themselves, not the set-up above.
        printer.orientationChanges.clear();
    }
};

// The printer is first moved off the fixture's setup (second printer, Letter, landscape), so a
// dialog that merely showed its first entries would fail.
TEST_F(PrinterSetupTest, DialogStartsFromThePrintersSetup) {
    printer.SetPrinterIndex(1);
    printer.paperName = QStringLiteral("Letter");
    printer.setOrientation(Orientation::Landscape);
    const PrinterSetupDialog dialog(printer);
    EXPECT_EQ(dialog.printerBox()->count(), 3);
    EXPECT_EQ(dialog.printerBox()->currentText(), QStringLiteral("Label"));
    EXPECT_EQ(dialog.paperBox()->count(), 3);
    EXPECT_EQ(dialog.paperBox()->currentText(), QStringLiteral("Letter"));
    EXPECT_TRUE(dialog.landscapeButton()->isChecked());
    // No widget has been touched, so the choice read back must equal the setup the dialog was
    // opened with.
    const PrinterChoice choice = dialog.choice();
    EXPECT_EQ(choice.printerIndex, 1);
    EXPECT_EQ(choice.paperName, QStringLiteral("Letter"));
    EXPECT_EQ(choice.orientation, Orientation::Landscape);
}

TEST_F(PrinterSetupTest, ChoosingAnotherPrinterKeepsTheChosenPaperWhenOffered) {
    PrinterSetupDialog dialog(printer);
    // A3 is the last paper; falling back to the first one would show A4, so the two outcomes can
    // be told apart.
    dialog.paperBox()->setCurrentText(QStringLiteral("A3"));
    choosePrinter(dialog, QStringLiteral("PDF"));
    EXPECT_EQ(dialog.paperBox()->currentText(), QStringLiteral("A3"));
    dialog.landscapeButton()->setChecked(true);
    const PrinterChoice choice = dialog.choice();
    // The index counts in the printer object's own list, where PDF is third, whatever place it has
    // in the dialog's list.
    EXPECT_EQ(choice.printerIndex, 2);
    EXPECT_EQ(choice.paperName, QStringLiteral("A3"));
    EXPECT_EQ(choice.orientation, Orientation::Landscape);
}

// A printer list whose second printer offers other papers.
class LabelPrinter : public test::FakePrinter {
public:
    // Letter is the one paper named here that the other printer has too, so it alone can survive a
    // change between the two printers.
    QStringList PaperNamesOf(int index) const override {
        if (index == 1) return {QStringLiteral("Label 62mm"), QStringLiteral("Letter")};
        return FakePrinter::PaperNamesOf(index);
    }
};

// Each case goes from Office to Label and back. A chosen A3 becomes "Label 62mm" on Label, and
// then A4, not A3, on Office: the dialog goes by the paper shown last and does not remember an
// earlier one.
TEST(PrinterSetupPapers, ANewPrinterWithoutTheChosenPaperOffersItsFirstPaper) {
    LabelPrinter printer;
    printer.printers = {QStringLiteral("Office"), QStringLiteral("Label")};
    printer.paperNames = {QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("A3")};
    printer.SetPrinterIndex(0);
    const struct {
        const char* chosen;
        const char* shown;
    } cases[] = {{"A3", "Label 62mm"}, {"A4", "Label 62mm"}, {"Letter", "Letter"}};
    for (const auto& c : cases) {
        // A fresh dialog for each case, so that the paper left by the previous case has no
        // influence.
        PrinterSetupDialog dialog(printer);
        dialog.paperBox()->setCurrentText(QString::fromLatin1(c.chosen));
        choosePrinter(dialog, QStringLiteral("Label"));
        EXPECT_EQ(dialog.paperBox()->count(), 2) << c.chosen;
        EXPECT_EQ(dialog.paperBox()->currentText(), QString::fromLatin1(c.shown)) << c.chosen;
        EXPECT_EQ(dialog.choice().paperName, QString::fromLatin1(c.shown)) << c.chosen;
        // Back on the first printer, the paper shown is still one it has.
        choosePrinter(dialog, QStringLiteral("Office"));
        EXPECT_EQ(dialog.paperBox()->count(), 3) << c.chosen;
        // Letter is offered by both printers and stays through both changes; "Label 62mm" is
        // unknown to Office, which therefore shows its first paper.
        EXPECT_EQ(dialog.paperBox()->currentText(),
                  QLatin1String(c.shown) == QLatin1String("Letter") ? QStringLiteral("Letter") : QStringLiteral("A4"))
            << c.chosen;
    }
}

TEST_F(PrinterSetupTest, ApplyingSetsOnlyWhatDiffers) {
    // Applying the setup the printer already has must not even set the same orientation again, as
    // the empty record shows.
    applyPrinterChoice(printer, currentChoice(printer));
    EXPECT_TRUE(printer.orientationChanges.empty());

    applyPrinterChoice(printer, {2, QStringLiteral("A3"), Orientation::Landscape, {}, {}});
    EXPECT_EQ(printer.PrinterIndex(), 2);
    EXPECT_EQ(printer.currentPaperName(), QStringLiteral("A3"));
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
}

TEST_F(PrinterSetupTest, ARefusedChoiceSetsThePrinterBack) {
    // The paper is unknown: the printer, paper and orientation stay.
    EXPECT_THROW(applyPrinterChoice(printer, {1, QStringLiteral("B9"), Orientation::Landscape, {}, {}}), PrinterError);
    // The refused choice also named printer 1 and landscape, so index 0 and portrait here show
    // that no part of it stays applied.
    EXPECT_EQ(printer.PrinterIndex(), 0);
    EXPECT_EQ(printer.currentPaperName(), QStringLiteral("A4"));
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);

    // While a job is open the printer refuses every change.
    printer.BeginDoc();
    // Printer and paper equal the current ones; the orientation is the only difference, so the
    // refusal comes from changing that.
    EXPECT_THROW(applyPrinterChoice(printer, {0, QStringLiteral("A4"), Orientation::Landscape, {}, {}}), PrinterError);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    // An unchanged choice needs nothing of the printer.
    EXPECT_NO_THROW(applyPrinterChoice(printer, currentChoice(printer)));
    printer.EndDoc();
}

// The real dialog, run modally and answered by the test.
// The dialog is looked for on every turn of its event loop for ten seconds
// at most; then whatever modal window is open is closed, so that a dialog
// that never shows fails the test instead of holding the run.
bool runPrinterSetup(test::FakePrinter& printer, const std::function<void(PrinterSetupDialog&)>& answer) {
    QObject guard;  // drops a look still queued when the run ends
    QDeadlineTimer deadline(10000);
    // The function queues itself again by name, so it has to be a named std::function; a plain
    // lambda could not refer to itself. It captures by reference, which holds because this
    // function does not return before the dialog has closed.
    std::function<void()> answerWhenShown = [&] {
        auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        if (dialog) return answer(*dialog);
        if (!deadline.hasExpired()) return QTimer::singleShot(0, &guard, answerWhenShown);
        ADD_FAILURE() << "no printer setup dialog appeared within ten seconds";
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
    };
    // Queued before the dialog is opened: printerSetup() blocks, and the first look runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, &guard, answerWhenShown);
    QtDialogs dialogs;
    return dialogs.printerSetup(printer, nullptr);
}

TEST_F(PrinterSetupTest, QtDialogReadsThePrintersAgainAndAppliesOnOk) {
    const bool confirmed = runPrinterSetup(printer, [](PrinterSetupDialog& dialog) {
        choosePrinter(dialog, QStringLiteral("Label"));
        dialog.paperBox()->setCurrentText(QStringLiteral("Letter"));
        dialog.landscapeButton()->setChecked(true);
        // Clicking the real button tests the connection from the button to accepting the dialog,
        // which calling accept() would pass by.
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("Buttons"))->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(confirmed);
    // The list of printers is read again once for the one run of the dialog.
    EXPECT_EQ(printer.refreshCount, 1);
    EXPECT_EQ(printer.PrinterIndex(), 1);
    EXPECT_EQ(printer.currentPaperName(), QStringLiteral("Letter"));
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
}

TEST_F(PrinterSetupTest, QtDialogCancelChangesNothing) {
    const bool confirmed = runPrinterSetup(printer, [](PrinterSetupDialog& dialog) {
        choosePrinter(dialog, QStringLiteral("PDF"));
        dialog.landscapeButton()->setChecked(true);
        dialog.reject();
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(printer.PrinterIndex(), 0);
    EXPECT_EQ(printer.orientation(), Orientation::Portrait);
    // The orientation alone would look the same if it had been changed and then set back; the
    // empty record rules that out.
    EXPECT_TRUE(printer.orientationChanges.empty());
}

}  // namespace
}  // namespace vex
