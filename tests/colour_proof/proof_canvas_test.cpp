#include "colour_proof/proof_canvas.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

// Draws the same few things whatever the canvas.
void drawSome(Canvas& canvas) {
    canvas.brush.color = rgbColor(255, 0, 0);
    canvas.pen.color = rgbColor(0, 0, 255);
    canvas.Rectangle(1, 2, 30, 40);
    canvas.brush.style = BrushStyle::Clear;
    canvas.font.color = rgbColor(0, 160, 0);
    canvas.TextOut(5, 6, QStringLiteral("見本"));
    canvas.pen.color = rgbColor(90, 90, 90);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);
    canvas.brush.style = BrushStyle::Solid;
    canvas.brush.color = 0x1FFFFFFF;  // clNone
    canvas.Ellipse(3, 3, 9, 9);
}

TEST(ProofCanvas, DrawsTheSameThingsInProofedColours) {
    QByteArray printer = test::genericCmykBytes();
    if (printer.isEmpty()) {
        if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
        GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    }
    ColourProof proof(printer, {}, {}, QStringLiteral("cmyk"));
    test::RecordingCanvas plain;
    drawSome(plain);
    test::RecordingCanvas recorded;
    ProofCanvas proofed(recorded, proof);
    drawSome(proofed);

    ASSERT_EQ(recorded.calls.size(), plain.calls.size());
    for (std::size_t i = 0; i < plain.calls.size(); ++i) {
        const auto& want = plain.calls[i];
        const auto& got = recorded.calls[i];
        EXPECT_EQ(got.kind, want.kind) << i;
        EXPECT_EQ(std::tie(got.x1, got.y1, got.x2, got.y2), std::tie(want.x1, want.y1, want.x2, want.y2)) << i;
        EXPECT_EQ(got.text, want.text) << i;
        EXPECT_EQ(got.brush.style, want.brush.style) << i;
        EXPECT_EQ(got.pen.color, proof.proof(want.pen.color)) << i;
        EXPECT_EQ(got.font.color, proof.proof(want.font.color)) << i;
        if (want.brush.color == 0x1FFFFFFF) {
            EXPECT_EQ(got.brush.color, want.brush.color) << "clNone stays clNone";
        } else {
            EXPECT_EQ(got.brush.color, proof.proof(want.brush.color)) << i;
        }
    }
    // The proof changes what the printer cannot print: pure red is not red.
    EXPECT_NE(recorded.calls.front().brush.color, rgbColor(255, 0, 0));
}

}  // namespace
}  // namespace vex
