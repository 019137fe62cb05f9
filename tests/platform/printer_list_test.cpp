// The printer setup dialog's printer list: its order, and a list that holds
// still while printers appear on the network and leave it.
#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "platform/error.h"
#include "platform/printer_list_order.h"
#include "platform/printer_setup_dialog.h"
#include "support/fake_printer.h"

namespace vex {
namespace {

struct OrderCase {
    const char* name;
    QList<ListedPrinter> printers;
    QStringList expected;
};

// Rows are named by their name in the test list too.
void PrintTo(const OrderCase& row, std::ostream* out) { *out << row.name; }

class PrinterListOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PrinterListOrder, QueuesThenNetworkPrintersEachByNameThePdfPrinterLast) {
    QStringList names;
    for (const ListedPrinter& printer : printerListOrder(GetParam().printers, QStringLiteral("PDF")))
        names << printer.name;
    EXPECT_EQ(names, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterListOrder,
    ::testing::Values(
        OrderCase{"QueuesBeforeNetworkPrinters",
                  {{"Zeta", true}, {"PDF", false}, {"Beta", false}, {"Alpha", true}, {"Gamma", false}},
                  {"Beta", "Gamma", "Alpha", "Zeta", "PDF"}},
        OrderCase{"CaseAside",
                  {{"office", false}, {"Label", false}, {"archive", false}, {"BACKUP", false}},
                  {"archive", "BACKUP", "Label", "office"}},
        OrderCase{"FoundOrderDoesNotMatter",
                  {{"net-c", true}, {"net-a", true}, {"net-b", true}, {"q", false}},
                  {"q", "net-a", "net-b", "net-c"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

QStringList listed(const QComboBox& box) {
    QStringList names;
    for (int i = 0; i < box.count(); ++i) names << box.itemData(i).toString();
    return names;
}

QString highlighted(QComboBox& box) { return box.view()->currentIndex().data(Qt::UserRole).toString(); }

class OpenPrinterList : public ::testing::Test {
  protected:
    void SetUp() override {
        printer.printers = {QStringLiteral("Office"), QStringLiteral("Label"), QStringLiteral("PDF")};
        printer.SetPrinterIndex(0);
    }
    // The network search found or lost printers: what the printer object
    // then lists, in its own order.
    void networkHas(const QStringList& found) {
        printer.networkPrinters = found;
        printer.printers = queues + found + QStringList{QStringLiteral("PDF")};
        printer.tellPrintersChanged();
    }
    QStringList queues{QStringLiteral("Office"), QStringLiteral("Label")};
    test::FakePrinter printer;
};

// With the list open and a printer highlighted, printers come and go: the
// chosen and the highlighted entry stay on their printers, the list keeps
// its order, and Enter takes the highlighted printer.
TEST_F(OpenPrinterList, PrintersComingAndGoingLeaveTheChosenAndHighlightedEntries) {
    PrinterSetupDialog dialog(printer);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QComboBox& box = *dialog.printerBox();
    EXPECT_EQ(listed(box), (QStringList{"Label", "Office", "PDF"}));
    box.showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.view()->isVisible(); }));
    box.view()->setCurrentIndex(box.model()->index(box.findData(QStringLiteral("Label")), 0));

    const QStringList rounds[] = {{"Kappa", "Aardvark"},
                                  {"Kappa", "Aardvark", "Label Net", "zulu"},
                                  {"zulu"},
                                  {}};
    for (const QStringList& round : rounds) {
        networkHas(round);
        const std::string seen = round.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(box.view()->isVisible()) << seen;
        EXPECT_EQ(box.currentData().toString(), QStringLiteral("Office")) << seen;
        EXPECT_EQ(highlighted(box), QStringLiteral("Label")) << seen;
        EXPECT_EQ(dialog.choice().printerIndex, 0) << seen;
    }
    networkHas({"Kappa", "Aardvark", "Label Net"});
    EXPECT_EQ(listed(box), (QStringList{"Label", "Office", "Aardvark", "Kappa", "Label Net", "PDF"}));
    EXPECT_EQ(box.itemText(box.findData(QStringLiteral("Kappa"))), QStringLiteral("Kappa (ネットワーク)"));

    QTest::keyClick(box.view(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.view()->isVisible(); }));
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("Label"));
    EXPECT_EQ(dialog.choice().printerIndex, printer.printers.indexOf(QStringLiteral("Label")));
}

// A network printer chosen in the dialog that then leaves the network stays
// the one chosen; confirming it says that it is gone instead of choosing
// another printer.
TEST_F(OpenPrinterList, AChosenPrinterThatLeavesStaysChosen) {
    networkHas({"Kappa"});
    PrinterSetupDialog dialog(printer);
    dialog.printerBox()->setCurrentIndex(dialog.printerBox()->findData(QStringLiteral("Kappa")));
    networkHas({});
    EXPECT_EQ(dialog.printerBox()->currentData().toString(), QStringLiteral("Kappa"));
    try {
        (void)dialog.choice();
        ADD_FAILURE() << "a printer that left was chosen";
    } catch (const PrinterError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Kappa "))) << error.message().toStdString();
    }
    networkHas({"Kappa"});
    EXPECT_EQ(listed(*dialog.printerBox()), (QStringList{"Label", "Office", "Kappa", "PDF"}));
    EXPECT_EQ(dialog.choice().printerIndex, printer.printers.indexOf(QStringLiteral("Kappa")));
}

// Typing a name into the closed list chooses the printer of that name, even
// when it is the beginning of another's and that other one is chosen, and
// when a printer appears between two keys.
TEST_F(OpenPrinterList, TypingANameChoosesThatPrinter) {
    queues = {QStringLiteral("VexIPPInk"), QStringLiteral("VexIPP"), QStringLiteral("VexIPPColour"),
              QStringLiteral("Office")};
    networkHas({});
    printer.SetPrinterIndex(0);
    PrinterSetupDialog dialog(printer);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QComboBox& box = *dialog.printerBox();
    box.setFocus();
    ASSERT_EQ(box.currentData().toString(), QStringLiteral("VexIPPInk"));
    QTest::keyClicks(&box, QStringLiteral("vex"));
    networkHas({"VexNet"});
    QTest::keyClicks(&box, QStringLiteral("ipp"));
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("VexIPP"));
    EXPECT_EQ(dialog.choice().printerIndex, printer.printers.indexOf(QStringLiteral("VexIPP")));
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_EQ(box.currentData().toString(), QStringLiteral("VexIPPColour"));
}

}  // namespace
}  // namespace vex
