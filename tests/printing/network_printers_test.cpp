// Printers announced on the network with no queue, as the window's printer
// lists see them: a simulator of the test's own is announced by DNS-SD, found
// by the background search, and stopped again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>

#include "printing/system_printer.h"
#include "printing/print_queue.h"
#include "support/print_queue_output.h"
#include "support/temporary_simulator.h"

namespace vex {
namespace {

// Long enough for avahi-daemon to pass an announcement or a withdrawal on
// (the search's findings are taken in on the event loop, which the wait
// runs).
constexpr int kSeenMs = 30000;

class NetworkPrinters : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!simulator.ready()) return test::printSystemMissing(simulator.why().toStdString());
        listener = printer.addPrintersListener([this] { ++told; });
    }
    void TearDown() override { printer.removePrintersListener(listener); }

    bool listed() const { return printer.Printers().contains(simulator.name()); }
    int index() const { return static_cast<int>(printer.Printers().indexOf(simulator.name())); }

    test::TemporarySimulator simulator{test::TemporarySimulator::Kind::AnnouncedWithoutQueue};
    SystemPrinter printer{SystemPrinter::Queues::Read};
    int listener = 0;
    int told = 0;
};

// Found while the window runs: listed as a network printer before the PDF
// printer, its lists told; gone from the network: gone from the list.
TEST_F(NetworkPrinters, APrinterJoinsTheListWhenFoundAndLeavesItWhenItGoes) {
    if (!simulator.ready()) return;
    ASSERT_FALSE(listed());
    printer.searchNetwork(5 * kSeenMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(); }, kSeenMs))
        << "not found; printers: " << printer.Printers().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(printer.isNetworkPrinter(index()));
    EXPECT_EQ(printer.Printers().constLast(), SystemPrinter::pdfPrinterName());
    EXPECT_GE(told, 1);

    const int toldBefore = told;
    simulator.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(); }, kSeenMs))
        << "still listed: " << printer.Printers().join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(told, toldBefore);
}

// A printer an earlier search found that is still announced is seen by
// every round of the next search, so it is never reported gone (nor found
// anew): two rounds that missed it would drop it from the lists.
TEST_F(NetworkPrinters, APrinterStillAnnouncedStaysThroughTheRounds) {
    if (!simulator.ready()) return;
    std::atomic<bool> cancel{false};
    QStringList found, gone;
    // Two whole rounds of 5 s, and the start of a third.
    print_queue::discover(
        10500, cancel, [&](const QString& name, bool left) { (left ? gone : found) << name; },
        {simulator.name()});
    EXPECT_FALSE(gone.contains(simulator.name())) << "reported gone while announced";
    EXPECT_FALSE(found.contains(simulator.name())) << "reported again as new";
}

// The printer in use stays chosen when it leaves the network, with its
// paper, so that nothing the user set changes behind their back; its jobs
// then fail with the print system's reason.
TEST_F(NetworkPrinters, ThePrinterInUseStaysChosenWhenItGoes) {
    if (!simulator.ready()) return;
    printer.searchNetwork(5 * kSeenMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(); }, kSeenMs));
    printer.SetPrinterIndex(index());
    printer.setPaperName(QStringLiteral("A5"));
    simulator.stop();
    // The withdrawal is taken in: no longer a printer on the network, yet
    // still listed and chosen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !printer.isNetworkPrinter(index()); }, kSeenMs));
    ASSERT_TRUE(listed());
    EXPECT_EQ(printer.Printers().at(printer.PrinterIndex()), simulator.name());
    EXPECT_EQ(printer.currentPaperName(), QStringLiteral("A5"));
}

// A search that has ended is begun again when the lists are read again (the
// printer setup dialog does as it opens): a printer announced after the
// first search is found then.
TEST_F(NetworkPrinters, AFreshReadingOfTheListSearchesAgainAfterTheSearchEnded) {
    if (!simulator.ready()) return;
    simulator.stop();
    printer.searchNetwork(1000);
    QThread::msleep(1500);
    QCoreApplication::processEvents();
    test::TemporarySimulator later(test::TemporarySimulator::Kind::AnnouncedWithoutQueue);
    if (!later.ready()) return test::printSystemMissing(later.why().toStdString());
    const auto laterListed = [&] { return printer.Printers().contains(later.name()); };
    EXPECT_FALSE(QTest::qWaitFor(laterListed, 3000)) << "found by a search that should have ended";
    printer.refreshPrinters();
    EXPECT_TRUE(QTest::qWaitFor(laterListed, kSeenMs))
        << "not found; printers: " << printer.Printers().join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace vex
