#include "app/cli/cli_run.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <memory>

#include "app/cli/cli_sheet.h"
#include "app/cli/console_dialogs.h"
#include "app/cli/info_cli.h"
#include "app/cli/proof_cli.h"
#include "app/cli/status_cli.h"
#include "app/cli/stderr_progress_view.h"
#include "app/command_line.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/proof_canvas.h"
#include "platform/app_context.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "files/file_access.h"
#include "platform/painter_canvas.h"
#include "platform/png_encoding.h"
#include "printing/print_queue.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "printing/system_printer.h"
#include "platform/sentences.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

// How long --printer looks on the network for a printer without a queue.
constexpr int kNetworkSearchMs = 5000;

// A printer name the program does not know: the print system may be
// unreachable (the reason is the system's, exit status 1), or the name is
// wrong (a bad value, exit status 2, with the names there are).
// Why the print system could not be read, as a sentence: the list's own
// reading (gone, or no answer in time), else a connection that fails now.
std::optional<QString> printSystemTrouble(const SystemPrinter& printer) {
    if (const QString problem = printer.printSystemProblem(); !problem.isEmpty()) return problem;
    if (const std::optional<QString> reason = print_queue::unreachableReason())
        return QStringLiteral("印刷システムに接続できません: %1").arg(*reason);
    return std::nullopt;
}

[[noreturn]] void refuseUnknownPrinter(const SystemPrinter& printer, const QString& name) {
    if (const std::optional<QString> reason = printSystemTrouble(printer)) {
        throw PrinterError(
            QStringLiteral("プリンタ %1 を使えません: %2").arg(name, *reason));
    }
    throw UsageError(QStringLiteral("no printer named '%1' (printers: %2)")
                         .arg(name, printer.Printers().join(QStringLiteral(", "))));
}

// --print on the built-in PDF printer has no file to write: it needs a
// print queue or an export. `noDefault`: why the print system gives no
// default queue, when that is how the PDF printer came to be chosen.
QString pdfPrinterCannotPrint(const std::optional<QString>& noDefault = std::nullopt) {
    QString reason = noDefault.value_or(QString());
    while (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QChar(0x3002))) reason.chop(1);  // "." or "。"
    const QString why = noDefault ? QStringLiteral(" (no default print queue: %1)").arg(reason) : QString();
    return QStringLiteral(
        "--print needs a print queue%1: the built-in printer \"%2\" only writes files. Give "
        "--printer with a CUPS queue, or use --export FILE.pdf")
        .arg(why, SystemPrinter::pdfPrinterName());
}

void selectPrinter(SystemPrinter& printer, const CommandLine& commandLine) {
    const bool print = commandLine.action() == CommandLine::Action::Print;
    // The status needs no paper: a printer whose papers are unusable still
    // tells it.
    const auto choose = [&](int index) {
        if (commandLine.action() == CommandLine::Action::Status) {
            printer.choosePrinterForStatus(index);
        } else {
            printer.SetPrinterIndex(index);
        }
    };
    if (commandLine.action() == CommandLine::Action::ExportPdf) {
        printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    } else if (const std::optional<QString> name = commandLine.printer()) {
        // A printer on the network without a queue is looked for when the
        // print system has no queue of that name.
        if (!printer.Printers().contains(*name)) printer.findNetworkPrinter(*name, kNetworkSearchMs);
        const int index = static_cast<int>(printer.Printers().indexOf(*name));
        if (index < 0) refuseUnknownPrinter(printer, *name);
        if (print && *name == SystemPrinter::pdfPrinterName()) throw UsageError(pdfPrinterCannotPrint());
        choose(index);
    } else {
        choose(-1);
        if (print && printer.isPdfPrinter()) {
            // No queue to fall back on: say why, the print system's reason
            // first when it cannot be reached.
            const std::optional<QString> reason = printSystemTrouble(printer);
            throw PrinterError(reason ? QStringLiteral("%1\n%2").arg(*reason, pdfPrinterCannotPrint())
                                      : pdfPrinterCannotPrint(print_queue::noDefaultReason()));
        }
    }
    if (const std::optional<QString> paper = commandLine.paper()) {
        // The printer matches its papers' names and keys ("A4"); a name it
        // does not know is a bad value, not a failed action.
        try {
            printer.setPaperName(*paper);
        } catch (const PrinterError&) {
            throw UsageError(QStringLiteral("printer %1 has no paper '%2' (papers: %3)")
                                 .arg(printer.PrinterName(), *paper, printer.PaperNames().join(QStringLiteral(", "))));
        }
    }
    if (const std::optional<Orientation> orientation = commandLine.orientation()) {
        printer.setOrientation(*orientation);
    }
    // Only the values the program knows and the printer offers; a bad one
    // names what the printer supports.
    const auto chooseOption = [&](const std::optional<QString>& value, const char* option,
                                  const QStringList& known, const QStringList& offered,
                                  const std::function<void(const QString&)>& choose) {
        if (!value) return;
        if (!known.contains(*value) || !offered.contains(*value)) {
            throw UsageError(QStringLiteral("printer %1 has no --%2 '%3' (it supports: %4)")
                                 .arg(printer.PrinterName(), QLatin1String(option), *value,
                                      offered.isEmpty() ? QStringLiteral("none") : offered.join(QStringLiteral(", "))));
        }
        choose(*value);
    };
    chooseOption(commandLine.colorMode(), "color-mode", {QStringLiteral("color"), QStringLiteral("monochrome")},
                 printer.colorModes(), [&](const QString& mode) { printer.setColorMode(mode); });
    chooseOption(commandLine.quality(), "quality",
                 {QStringLiteral("draft"), QStringLiteral("normal"), QStringLiteral("high")}, printer.qualities(),
                 [&](const QString& quality) { printer.setQuality(quality); });
}

void exportPng(AppContext& context, const CommandLine& commandLine) {
    const CliSheet& sheet = commandLine.sheet();
    const QSize size =
        sheet.boxSize ? sheet.boxSize(context, commandLine.parser(), commandLine.size()) : commandLine.size();
    // The proof's profile is read before anything is drawn.
    const std::unique_ptr<ColourProof> proof = commandLineProof(commandLine, context.printer());
    ImageCanvas image(size);
    if (proof) {
        ProofCanvas proofed(image.canvas(), *proof);
        commandLine.sheet().draw(context, commandLine.parser(), proofed, size);
    } else {
        commandLine.sheet().draw(context, commandLine.parser(), image.canvas(), size);
    }
    const QImage result = image.finish();
    const QString file = commandLine.exportFile();
    // Encoded here rather than by Qt's image writer, which loads every image
    // format plug-in installed to ask whether one writes PNG.
    const QByteArray png = encodePng(result);
    if (png.isEmpty()) {
        throw Error(QStringLiteral("%1 に書き込めません: PNG に変換できません").arg(shownFileName(file)));
    }
    // Written aside and moved into place, so a failure leaves no half file.
    if (const std::optional<QString> reason = replaceFileContents(file, png)) {
        throw Error(QStringLiteral("%1 に書き込めません: %2").arg(shownFileName(file), *reason));
    }
}

// The sheet printed on the built-in PDF printer; with --proof every colour
// is turned to its proof on the way to the page, a hard proof of what the
// profile's printer would print.
void exportPdf(AppContext& context, SystemPrinter& printer, const CommandLine& commandLine) {
    const std::shared_ptr<ColourProof> proof = commandLineProof(commandLine, printer);
    if (proof) {
        printer.setCanvasFilter(
            [proof](Canvas& page) -> std::unique_ptr<Canvas> {
                // The page is the paper: under absolute intent it takes the
                // paper's tint as the swatches on it do.
                paintPaperColour(page, *proof);
                return std::make_unique<ProofCanvas>(page, *proof);
            });
    }
    commandLine.sheet().print(context, commandLine.parser());
}

}  // namespace

QString usageErrorLine(const QString& message) {
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("vexmira: ") + line.trimmed();
}

int runCliAction(const CommandLine& commandLine) {
    // A PDF export prints on the built-in printer only: the print system is
    // not asked at all.
    // A print or a PNG export uses one printer (the one named, else the
    // default): that queue alone is read. The information file lists them
    // all.
    const auto queues = [&commandLine] {
        switch (commandLine.action()) {
            case CommandLine::Action::ExportPdf: return SystemPrinter::Queues::PdfOnly;
            case CommandLine::Action::ExportPng:
            case CommandLine::Action::Print:
            case CommandLine::Action::Gamut: return SystemPrinter::Queues::ReadOne;
            default: return SystemPrinter::Queues::Read;
        }
    };
    SystemPrinter printer(queues(), commandLine.printer().value_or(QString()));
    QtScreen screen;
    ConsoleDialogs dialogs;
    QtShell shell;
    AppContext context(Platform{printer, screen, dialogs, shell});
    const bool identifierNames = commandLine.identifierNames();
    context.identifierNames = [identifierNames] { return identifierNames; };
    if (commandLine.action() == CommandLine::Action::Print) {
        context.createProgressView = [] { return std::make_unique<StderrProgressView>(); };
    }
    const QString pdfFile = QFileInfo(commandLine.exportFile()).absoluteFilePath();
    printer.setPdfOutputPrompt([&commandLine, pdfFile]() -> std::optional<QString> {
        // Only a .pdf export names a file; a print on the built-in PDF
        // printer without one is refused like a cancelled prompt.
        if (commandLine.action() != CommandLine::Action::ExportPdf) return std::nullopt;
        return pdfFile;
    });

    try {
        selectPrinter(printer, commandLine);
        switch (commandLine.action()) {
            case CommandLine::Action::ExportPng: exportPng(context, commandLine); break;
            case CommandLine::Action::ExportPdf: exportPdf(context, printer, commandLine); break;
            case CommandLine::Action::Print: commandLine.sheet().print(context, commandLine.parser()); break;
            case CommandLine::Action::Info: writeInfoFileCommand(context, commandLine.infoFile()); break;
            case CommandLine::Action::Gamut: writeGamutCommand(context, commandLine); break;
            case CommandLine::Action::Status:
                // The built-in PDF printer standing in for a print system
                // that cannot be reached has no status to stand in with.
                if (!commandLine.printer() && !printer.printSystemProblem().isEmpty()) {
                    throw PrinterError(printer.printSystemProblem());
                }
                writeStatusCommand(printer);
                break;
            case CommandLine::Action::None:
            case CommandLine::Action::Help:
            case CommandLine::Action::Version: break;
        }
        // The built-in PDF printer stood in for the default printer because
        // the print system is gone or silent: one line says so once the
        // result is there (a failure says only why it failed).
        if (commandLine.action() != CommandLine::Action::ExportPdf && !commandLine.printer() &&
            !printer.printSystemProblem().isEmpty()) {
            // The reason is the print system's, in Japanese: the line says
            // the rest in Japanese too.
            writeErrorLine(QStringLiteral("vexmira: ") +
                           joinSentences({printer.printSystemProblem(),
                                          QStringLiteral("内蔵プリンタ「%1」を使いました")
                                              .arg(SystemPrinter::pdfPrinterName())},
                                         QString()));
        }
        return 0;
    } catch (const UsageError& error) {
        writeErrorLine(usageErrorLine(error.message()));
        return 2;
    } catch (...) {
        writeErrorLine(errorReportText(exceptionMessage(std::current_exception())));
        return 1;
    }
}

}  // namespace vex
