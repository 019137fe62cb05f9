// The web colour sheet with all 140 colours selected, in the page's
// starting label mode (0, no text) and grid (7 rows × 8 columns): a screen
// drawing at 1920 × 1080 (floor: BM_ScreenBoxWhite) and a whole print to
// PDF.
#include <benchmark/benchmark.h>

#include <QList>

#include "bench_support.h"
#include "entry/web_color_drawing.h"
#include "platform/painter_canvas.h"

namespace vex {
namespace {

WebColorSelection allSelected(const WebGridSettings& grid) {
    QList<int> rows;
    for (int row = 0; row < 140; ++row) rows << row;
    return webColorSelection(grid.labelMode, rows);
}

void BM_WebColorScreen(benchmark::State& state) {
    PdfPrinterContext pdf;
    ImageCanvas image(kScreenBox);
    const WebGridSettings grid;
    const WebColorSelection selection = allSelected(grid);
    for (auto _ : state) {
        drawWebColorScreen(pdf.context(), image.canvas(), kScreenBox, selection,
                           [grid] { return grid; });
        benchmark::ClobberMemory();
    }
    state.counters["colours"] = static_cast<double>(selection.codes.size());
}
BENCHMARK(BM_WebColorScreen)->Unit(benchmark::kMillisecond);

void BM_WebColorPrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    const WebGridSettings grid;
    const WebColorSelection selection = allSelected(grid);
    for (auto _ : state) printWebColors(pdf.context(), selection, [grid] { return grid; });
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_WebColorPrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
