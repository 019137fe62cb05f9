// The gradation sheet as the page shows it at start-up (start $000000,
// interval $FF, one row) and with all sixteen rows: a screen drawing at
// 1920 × 1080 (floor: BM_ScreenBoxWhite) and a whole print to PDF.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "entry/gradation_drawing.h"
#include "platform/painter_canvas.h"

namespace vex {
namespace {

GradationInputs inputsWithRows(int count) {
    GradationInputs inputs;
    inputs.count = count;
    return inputs;
}

void BM_GradationScreen(benchmark::State& state) {
    PdfPrinterContext pdf;
    ImageCanvas image(kScreenBox);
    const GradationInputs inputs = inputsWithRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawGradationScreen(pdf.context(), image.canvas(), kScreenBox, inputs);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GradationScreen)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_GradationPrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    const GradationInputs inputs = inputsWithRows(static_cast<int>(state.range(0)));
    for (auto _ : state) printGradation(pdf.context(), inputs);
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_GradationPrintPdf)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
