#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <memory>
#include <vector>

#include "printing/system_printer.h"
#include "support/cups_admin.h"
#include "support/pdf_raster.h"
#include "support/print_queue_output.h"

namespace vex {
namespace {

// Every paper the queue's driver offers, in both orientations, as a small
// job: each must come out on the paper chosen, not on the queue's default
// with the page fitted onto it. The queue is the test's own, so that its
// many jobs do not hold up the shared queues' (the print system runs one
// job per queue at a time).
TEST(QueuePapers, EveryPaperArrivesOnThePaperChosenInBothOrientations) {
    SystemPrinter printer;
    const std::unique_ptr<test::TemporaryQueue> queue = test::temporaryQueueChosenOn(printer);
    if (!queue) return;
    ASSERT_EQ(printer.PrinterName(), queue->name());
    const QStringList papers = printer.PaperNames();
    ASSERT_GT(papers.size(), 10);

    struct Sent {
        QString paper;
        Orientation orientation;
        int job;
        double shortSidePt;
        double longSidePt;
    };
    std::vector<Sent> sent;
    const QString tag = QStringLiteral("vexmira-paper-%1").arg(QCoreApplication::applicationPid());
    for (const QString& paper : papers) {
        for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
            printer.setPaperName(paper);
            printer.setOrientation(orientation);
            const double dpi = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
            const double width = printer.GetDeviceCaps(DeviceCap::PhysicalWidth) * 72.0 / dpi;
            const double height = printer.GetDeviceCaps(DeviceCap::PhysicalHeight) * 72.0 / dpi;
            printer.setTitle(tag);
            printer.BeginDoc();
            printer.canvas().Rectangle(0, 0, 100, 100);
            printer.EndDoc();
            sent.push_back({paper, orientation, printer.lastJobId(), std::min(width, height),
                            std::max(width, height)});
        }
    }
    for (const Sent& s : sent) {
        SCOPED_TRACE(::testing::Message() << s.paper.toStdString()
                                          << (s.orientation == Orientation::Portrait ? " portrait" : " landscape")
                                          << ", job " << s.job);
        ASSERT_GT(s.job, 0);
        const QString file = test::waitForQueueOutput(s.job, 120000);
        ASSERT_FALSE(file.isEmpty()) << "did not arrive";
        const std::optional<QSizeF> sheet = test::pdfPageSizePoints(file);
        ASSERT_TRUE(sheet) << file.toStdString();
        // The driver's paper of that name, which may differ from the size
        // Qt gives the same name by up to three points (cups-pdf's JIS B
        // papers and RA4 are rounded differently), never the default
        // paper or a neighbour: the nearest two papers of the driver differ
        // by more on one side.
        EXPECT_NEAR(std::min(sheet->width(), sheet->height()), s.shortSidePt, 3.5);
        EXPECT_NEAR(std::max(sheet->width(), sheet->height()), s.longSidePt, 3.5);
        QFile::remove(file);
    }
}

}  // namespace
}  // namespace vex
