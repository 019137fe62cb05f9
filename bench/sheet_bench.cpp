// The colour sample sheet: a screen drawing at 1920 × 1080 against the
// floor of painting the same box white, and a whole print to PDF.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/cli/console_dialogs.h"
#include "app/pages/color_samples.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "platform/system_printer.h"
#include "sheets/color_sample_sheet.h"
#include "sheets/drawing_state.h"

namespace vex {
namespace {

const QSize kScreenBox(1920, 1080);

ColorSampleSheetInput screenInput() {
    ColorSampleSheetInput input;
    input.target = ColorSampleTarget::Screen;
    input.width = kScreenBox.width();
    input.height = kScreenBox.height();
    input.identifierNames = true;
    input.header.title = QString::fromUtf8(kColorSampleTitle);
    input.header.dateText = QStringLiteral("2015/03/01");
    input.header.timeText = QStringLiteral("9:05:07");
    input.header.printerName = QStringLiteral("Office Printer");
    input.header.printer = {600, 600};
    return input;
}

// The floor: the white box every screen drawing starts with.
void BM_ScreenBoxWhite(benchmark::State& state) {
    ImageCanvas image(kScreenBox);
    for (auto _ : state) {
        clearScreenBox(image.canvas(), kScreenBox.width(), kScreenBox.height());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenBoxWhite)->Unit(benchmark::kMillisecond);

void BM_ColorSampleScreen(benchmark::State& state) {
    ImageCanvas image(kScreenBox);
    const ColorSampleSheetInput input = screenInput();
    for (auto _ : state) {
        drawColorSampleSheet(image.canvas(), input);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColorSampleScreen)->Unit(benchmark::kMillisecond);

// The print command on the built-in PDF printer: landscape A4 at 600 dpi,
// progress and cancel polls included, the file written and closed.
void BM_ColorSamplePrintPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("colours.pdf"));
    SystemPrinter printer;
    printer.SetPrinterIndex(static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    printer.setPdfOutputPrompt([pdf] { return std::optional<QString>(pdf); });
    QtScreen screen;
    ConsoleDialogs dialogs;
    QtShell shell;
    AppContext context(Platform{printer, screen, dialogs, shell});
    for (auto _ : state) {
        printColorSamples(context);
    }
    state.counters["bytes"] = static_cast<double>(QFile(pdf).size());
}
BENCHMARK(BM_ColorSamplePrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
