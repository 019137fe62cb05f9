// The colour list at sizes far beyond the sixteen rows a sheet shows: a
// file of a million lines read, and the specified-colour sheet of a million
// items drawn, against the same sheet of sixteen items. The goal is that a
// long list costs the reading of its items and no more drawing.
#include <benchmark/benchmark.h>

#include "entry/color_list_file.h"
#include "platform/painter_canvas.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"
#include "sheets/user_color_rows.h"

namespace vex {
namespace {

QStringList listOf(int count) {
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("%1").arg(i & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return items;
}

void BM_DecodeColorList(benchmark::State& state) {
    const QByteArray file = encodeColorList(listOf(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(decodeColorList(file));
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_DecodeColorList)->Arg(16)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SpecifiedSheetScreen(benchmark::State& state) {
    const QStringList items = listOf(static_cast<int>(state.range(0)));
    ImageCanvas image(QSize(950, 623));
    const SheetScale scale(950, 623);
    for (auto _ : state) {
        SpecifiedRows rows = readSpecifiedRows(items);
        RowSheetInput input;
        input.header.title = QStringLiteral("色見本　");
        input.header.printerName = QStringLiteral("Office Printer");
        input.clearScreen = true;
        input.rows = std::move(rows.rows);
        input.identifierNames = true;
        input.patternIdentifierRow = static_cast<int>(items.size());
        drawRowSheet(image.canvas(), scale, input);
    }
}
BENCHMARK(BM_SpecifiedSheetScreen)->Arg(16)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
