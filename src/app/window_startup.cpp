// The main window's start-up: the printer it begins with, the problems it
// reports once it shows, and the print system's queues taken in when they
// arrive after the window is up.
#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "app/main_window.h"
#include "app/page_tabs.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "app/window_pages.h"
#include "device/device_info_page.h"
#include "device/printer_geometry.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/sentences.h"
#include "platform/shown_text.h"
#include "printing/system_printer.h"

namespace vex {

namespace {

QString pdfPrinterStandsIn() { return QStringLiteral("PDF プリンタを使います。"); }

}  // namespace

void MainWindow::runStartup() {
    Printer& printer = context_.printer();
    // Asked first: an answer that came while the controls were built is
    // taken in now, and the default printer chosen from it.
    const bool queuesPending = printer.queuesPending();
    try {
        printer.SetPrinterIndex(printer.PrinterIndex());
    } catch (const Error& error) {
        // The default printer cannot be asked for its facts (its print
        // system is gone or silent): the program goes on with the built-in
        // PDF printer and says why, rather than show made-up facts.
        const int pdf = static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName()));
        if (pdf < 0 || printer.PrinterIndex() == pdf) throw StartupError();
        try {
            printer.SetPrinterIndex(pdf);
        } catch (const Error&) {
            throw StartupError();
        }
        startupProblems_ << error.message();
    }
    // A print system that is gone or silent is said once; the built-in PDF
    // printer serves meanwhile. One still being read is waited for by
    // nobody: the window shows with what is known, and its answer (or
    // silence) is taken in when it comes (settleStartup).
    startupSettled_ = !queuesPending;
    if (const QString problem = printer.printSystemProblem(); !problem.isEmpty()) {
        startupProblems_ << joinSentences({problem, pdfPrinterStandsIn()});
    }
    guarded([this] {
        placeInWorkArea(context_.screen().workArea());
        // The status bar follows hints through event(); see ShowHint.
        setProperty("helpFile",
                    QFileInfo(QCoreApplication::applicationFilePath()).path() + QLatin1Char('/') +
                        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                        QStringLiteral(".HLP"));
        ReadPrinterGeometry(context_.printer());
        // The other pages are readied when they are built.
        showDeviceInfo();
        pageTabs_->setCurrentWidget(colorSamplePage_);
        setIdentifierNames(true);
        setPrinterInfo(true);
        onPageChanged();
        printerNameItem_->setText(shownText(context_.printer().PrinterName()));
    });
}

void MainWindow::reportStartupProblems() {
    const QStringList problems = std::exchange(startupProblems_, {});
    if (problems.isEmpty()) return;
    const QString message = problems.join(QLatin1Char('\n'));
    guarded([message] { throw PrinterError(message); });
}

void MainWindow::listenToPrinters() {
    // Printers found on the network (or gone) join the information page's
    // list as they come; the printer setup dialog follows them itself.
    printersListener_ = context_.printer().addPrintersListener([this] {
        if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab)) info->refreshPrinterNames();
        if (!startupSettled_ && !context_.printer().queuesPending()) settleStartup();
    });
}

void MainWindow::settleStartup() {
    startupSettled_ = true;
    Printer& printer = context_.printer();
    if (const QString problem = printer.printSystemProblem(); !problem.isEmpty()) {
        startupProblems_ << joinSentences({problem, pdfPrinterStandsIn()});
        reportStartupProblems();
        return;
    }
    // The PDF printer stood in while the queues were read; the print
    // system's default now takes its place, in the orientation the user
    // may have set meanwhile. Not when the user has opened the printer
    // setup since (the choice is theirs), nor under a running job.
    if (setupOpened_ || printer.Printing()) return;
    if (printer.PrinterName() != SystemPrinter::pdfPrinterName()) return;
    const Orientation orientation = printer.orientation();
    try {
        printer.SetPrinterIndex(-1);
        if (printer.orientation() != orientation) printer.setOrientation(orientation);
    } catch (const Error& error) {
        // The default printer does not answer for its facts: the PDF
        // printer stays, and the reason is said.
        startupProblems_ << joinSentences({error.message(), pdfPrinterStandsIn()});
    }
    guarded([this] {
        showPrinterInUse();
        colorSamplePage_->paintColorSamples();
        if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
        showDeviceInfo();
    });
    reportStartupProblems();
}

}  // namespace vex
