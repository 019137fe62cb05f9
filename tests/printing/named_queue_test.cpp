#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "printing/print_queue.h"
#include "printing/system_printer.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// A command that prints on one printer reads that queue alone; what only
// the whole list can tell (a name it lacks, a name in another case, an
// instance) is left to the whole list.
TEST(NamedQueue, IsTheQueueAloneOrNothing) {
    const print_queue::Queues all = print_queue::queues();
    if (!test::testQueueAvailable(all.names)) {
        test::printSystemMissing("the test print queue is not there (scripts/print-queue-up)");
        return;
    }
    const QString queue = test::testQueueName();
    const std::optional<print_queue::Queues> one = print_queue::namedQueue(queue);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->names, QStringList{queue});
    EXPECT_TRUE(one->problem.isEmpty());

    const std::optional<print_queue::Queues> byDefault = print_queue::namedQueue(QString());
    if (all.defaultName.isEmpty()) {
        EXPECT_FALSE(byDefault.has_value());
    } else {
        ASSERT_TRUE(byDefault.has_value());
        EXPECT_EQ(byDefault->names, QStringList{all.defaultName});
        EXPECT_EQ(byDefault->defaultName, all.defaultName);
    }

    for (const QString& name : {QStringLiteral("VexmiraNoSuchQueue"), queue.toLower(),
                                queue + QStringLiteral("/vexmira-no-such-instance")}) {
        EXPECT_FALSE(print_queue::namedQueue(name).has_value()) << name.toStdString();
    }
}

TEST(NamedQueue, ThePrinterObjectListsTheQueueAloneOrElseEveryQueue) {
    const print_queue::Queues all = print_queue::queues();
    if (!test::testQueueAvailable(all.names)) {
        test::printSystemMissing("the test print queue is not there (scripts/print-queue-up)");
        return;
    }
    const QString queue = test::testQueueName();
    const SystemPrinter one(SystemPrinter::Queues::ReadOne, queue);
    EXPECT_EQ(one.Printers(), (QStringList{queue, SystemPrinter::pdfPrinterName()}));
    EXPECT_TRUE(one.printSystemProblem().isEmpty());

    // A name the print system lacks: the whole list, as a full read gives it.
    const SystemPrinter missing(SystemPrinter::Queues::ReadOne,
                                QStringLiteral("VexmiraNoSuchQueue"));
    EXPECT_FALSE(missing.Printers().contains(QStringLiteral("VexmiraNoSuchQueue")));
    for (const QString& name : all.names) {
        if (!name.startsWith(QStringLiteral("VexPDF"))) continue;  // others' printers come and go
        EXPECT_TRUE(missing.Printers().contains(name)) << name.toStdString();
    }
    EXPECT_EQ(missing.Printers().constLast(), SystemPrinter::pdfPrinterName());
}

}  // namespace
}  // namespace vex
