// The proof view's cost as the user meets it: each sheet painted through
// the generic CMYK printer profile, and with the gamut marks on as well
// (which draw a frame around each colour out of gamut), beside the same
// sheet painted plainly in the same program (the floor). The proof is made
// once, as when the view is turned on; every paint after that looks each
// colour up, never a pixel.
#include <benchmark/benchmark.h>

#include <QList>
#include <memory>

#include "app/pages/color_samples.h"
#include "bench_support.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/icc_profile.h"
#include "colour_proof/printer_profile_source.h"
#include "colour_proof/proof_canvas.h"
#include "entry/gradation_drawing.h"
#include "entry/web_color_drawing.h"
#include "platform/painter_canvas.h"

namespace vex {
namespace {

using Sheet = void (*)(AppContext&, Canvas&);

void colourSamples(AppContext& context, Canvas& canvas) { drawColorSampleScreen(context, canvas, kScreenBox); }

void gradation(AppContext& context, Canvas& canvas) {
    GradationInputs inputs;
    inputs.count = 16;
    drawGradationScreen(context, canvas, kScreenBox, inputs);
}

void webColours(AppContext& context, Canvas& canvas) {
    const WebGridSettings grid;
    QList<int> rows;
    for (int row = 0; row < 140; ++row) rows << row;
    drawWebColorScreen(context, canvas, kScreenBox, webColorSelection(grid.labelMode, rows),
                       [grid] { return grid; });
}

enum class View { Plain, Proofed, ProofedWithMarks };

// The sheet painted as the window paints it in the view `view`.
void paint(benchmark::State& state, Sheet sheet, View view) {
    const bool proofed = view != View::Plain;
    PdfPrinterContext pdf;
    std::unique_ptr<ColourProof> proof;
    if (proofed) {
        try {
            const IccProfile profile = loadPrinterProfile(genericCmykProfileFile());
            proof = std::make_unique<ColourProof>(profile.bytes, QByteArray(), ProofSettings{},
                                                  genericCmykProfileName());
        } catch (const std::exception&) {
            state.SkipWithError("Ghostscript's generic CMYK profile is not installed (libgs-common)");
            return;
        }
        pdf.context().colourProof = [&proof] { return proof.get(); };
        pdf.context().gamutMarks = [view] { return view == View::ProofedWithMarks; };
    }
    ImageCanvas image(kScreenBox);
    for (auto _ : state) {
        drawThroughProof(pdf.context(), image.canvas(), [&](Canvas& canvas) { sheet(pdf.context(), canvas); });
        benchmark::ClobberMemory();
    }
}


BENCHMARK_CAPTURE(paint, ColorSamplePlain, colourSamples, View::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, ColorSampleProofed, colourSamples, View::Proofed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, ColorSampleProofedWithMarks, colourSamples, View::ProofedWithMarks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, GradationPlain, gradation, View::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, GradationProofed, gradation, View::Proofed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, GradationProofedWithMarks, gradation, View::ProofedWithMarks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, WebColorPlain, webColours, View::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, WebColorProofed, webColours, View::Proofed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint, WebColorProofedWithMarks, webColours, View::ProofedWithMarks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
