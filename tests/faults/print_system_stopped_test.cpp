#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "support/cups_admin.h"
#include "support/print_fault_window.h"
#include "support/print_queue_output.h"
#include "support/private_print_system.h"

namespace vex {
namespace {

using test::PrintedSheet;

using test::SheetCase;

// The window starts on a queue of a print system of the test's own, which
// then stops before the print: the print fails with the print system's
// error, which the window reports, and the program goes on.
class PrintSystemStopped : public ::testing::TestWithParam<SheetCase> {
  protected:
    void SetUp() override {
        if (!system.isRunning())
            return test::printSystemMissing("no private print system: " +
                                            system.errorString().toStdString());
        queue = std::make_unique<test::TemporaryQueue>(system.socketPath());
        ASSERT_TRUE(queue->isValid()) << queue->errorString().toStdString();
        ASSERT_TRUE(test::runCupsTool(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-h"), system.socketPath(), QStringLiteral("-d"), queue->name()}));
        system.serveThisProcess();
    }

    test::PrivatePrintSystem system;
    std::unique_ptr<test::TemporaryQueue> queue;
};

TEST_P(PrintSystemStopped, PrintIsReportedAndTheProgramGoesOn) {
    const SheetCase& c = GetParam();
    test::TemporaryFilesFolder temporary;
    test::PrintFaultWindow app;
    // Start-up chose the private system's default queue.
    ASSERT_EQ(app.printer.PrinterName(), queue->name());
    app.turnTo(c.orientation);
    ASSERT_TRUE(app.dialogs.errors.empty()) << app.dialogs.errors.front().text.toStdString();

    ASSERT_TRUE(system.stop());
    app.print(c.sheet);

    ASSERT_NO_FATAL_FAILURE(test::expectRefusedPrintReported(app, c.orientation, temporary));

    // The program goes on: the same sheet prints on the built-in PDF printer.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("after.pdf"));
    app.choosePrinter(SystemPrinter::pdfPrinterName());
    app.turnTo(c.orientation);
    app.dialogs.saveNames.push_back(pdf);
    app.print(c.sheet);
    EXPECT_EQ(app.dialogs.errors.size(), 1u);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(app.printer.orientation(), c.orientation);
    EXPECT_TRUE(app.idle());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintSystemStopped,
    ::testing::ValuesIn(test::kFaultSheets),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vex
