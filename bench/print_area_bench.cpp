// The print-area sheet of the built-in PDF printer (A4 portrait, 600 dpi),
// printer texts on as at start-up: a screen drawing at 1920 × 1080 (floor:
// BM_ScreenBoxWhite) and a whole print to PDF.
#include <benchmark/benchmark.h>

#include "app/pages/print_area.h"
#include "bench_support.h"
#include "platform/painter_canvas.h"

namespace vex {
namespace {

void BM_PrintAreaScreen(benchmark::State& state) {
    PdfPrinterContext pdf;
    ImageCanvas image(kScreenBox);
    for (auto _ : state) {
        drawPrintAreaScreen(pdf.context(), image.canvas(), kScreenBox);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrintAreaScreen)->Unit(benchmark::kMillisecond);

void BM_PrintAreaPrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    for (auto _ : state) printPrintArea(pdf.context());
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_PrintAreaPrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
