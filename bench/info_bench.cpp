// The information page has no drawing of its own (its halves are standard
// controls); its print command writes the information file beside the
// program and prints it through the text printer. Here: the page filled
// as at start-up, the printer setup accepted, printed to PDF.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "device/device_info_page.h"

namespace vex {
namespace {

void BM_InfoPrintPdf(benchmark::State& state) {
    PdfPrinterContext pdf;
    DeviceInfoPage page(pdf.context());
    page.setProgramFilePath(pdf.filePath(QStringLiteral("vexmira")));
    page.ShowDeviceInfo();
    for (auto _ : state) page.PrintDeviceInfo();
    state.counters["bytes"] = pdf.pdfBytes();
}
BENCHMARK(BM_InfoPrintPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
