// The colour sample sheet: a screen drawing at 1920 × 1080 against the
// floor of painting the same box white, and a whole print to PDF against
// the floor of a blank page printed the same way.
#include <benchmark/benchmark.h>

#include "app/pages/color_samples.h"
#include "bench_support.h"
#include "jobs/print_job.h"
#include "platform/painter_canvas.h"
#include "sheets/drawing_state.h"

namespace vex {
namespace {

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
    PdfPrinterContext pdf;
    ImageCanvas image(kScreenBox);
    for (auto _ : state) {
        drawColorSampleScreen(pdf.context(), image.canvas(), kScreenBox);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColorSampleScreen)->Unit(benchmark::kMillisecond);

// The print command on the built-in PDF printer: landscape A4 at 600 dpi,
// progress and cancel polls included, the file written and closed.
void BM_ColorSamplePrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    for (auto _ : state) {
        printColorSamples(pdf.context());
    }
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_ColorSamplePrintPdf)->Unit(benchmark::kMillisecond);

// The floor of every print to PDF: a landscape job on the built-in PDF
// printer that sends one blank page, the file written and closed.
void BM_BlankPagePrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    for (auto _ : state) {
        PlainPrintJob job(pdf.context());
        job.finish();
    }
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_BlankPagePrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
