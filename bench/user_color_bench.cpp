// The user's colour list sheet: the empty list the page starts with and a
// list of sixteen colours, the most the sheet shows in full; a screen
// drawing at 1920 × 1080 (floor: BM_ScreenBoxWhite) and a whole print to
// PDF.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "entry/user_color_drawing.h"
#include "platform/painter_canvas.h"

namespace vex {
namespace {

// Colour list items as the list holds them: six upper-case hex digits,
// from 000000 up in steps of 0F0F0F.
QStringList listOf(int count) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("%1").arg(i * 0x0F0F0F, 6, 16, QLatin1Char('0')).toUpper();
    return items;
}

void BM_UserColorScreen(benchmark::State& state) {
    PdfPrinterContext pdf;
    ImageCanvas image(kScreenBox);
    const QStringList items = listOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawSpecifiedColorScreen(pdf.context(), image.canvas(), kScreenBox, items);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UserColorScreen)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_UserColorPrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    const QStringList items = listOf(static_cast<int>(state.range(0)));
    for (auto _ : state) printSpecifiedColors(pdf.context(), items);
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_UserColorPrintPdf)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
