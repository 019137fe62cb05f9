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

// The mark goes on a solid swatch whose colour the printer cannot reach, in
// black and white as drawn (no colour of the sheet), and nowhere else: not
// on its hatches, not on a colour the printer reaches, not on a plain
// rectangle such as the sheet's background.
TEST(ProofCanvas, MarksOnlyTheSolidSwatchOfAColourOutOfGamut) {
    ColourProof proof(test::smallCmykPrinterProfileBytes(), {}, {}, QStringLiteral("cmyk"));
    const TColor out = rgbColor(0, 0, 255);
    const TColor in = rgbColor(128, 128, 128);
    ASSERT_FALSE(proof.gamut(out).inGamut);
    ASSERT_TRUE(proof.gamut(in).inGamut);

    const struct {
        const char* name;
        TColor color;
        BrushStyle style;
        bool swatch;
        bool marked;
    } cases[] = {
        {"solid swatch out of gamut", out, BrushStyle::Solid, true, true},
        {"hatched swatch out of gamut", out, BrushStyle::Cross, true, false},
        {"solid swatch in gamut", in, BrushStyle::Solid, true, false},
        {"plain rectangle out of gamut", out, BrushStyle::Solid, false, false},
    };
    for (const auto& one : cases) {
        for (const bool marks : {true, false}) {
            test::RecordingCanvas recorded;
            ProofCanvas proofed(recorded, proof, marks);
            proofed.brush.color = one.color;
            proofed.brush.style = one.style;
            proofed.pen.style = PenStyle::Clear;
            if (one.swatch) {
                proofed.Swatch(100, 200, 190, 230);
            } else {
                proofed.Rectangle(100, 200, 190, 230);
            }
            ASSERT_FALSE(recorded.calls.empty());
            EXPECT_EQ(recorded.calls.front().brush.color, proof.proof(one.color)) << one.name;
            const bool wasMarked = recorded.calls.size() > 1;
            EXPECT_EQ(wasMarked, one.marked && marks) << one.name << " marks " << marks;
            if (!wasMarked) continue;
            // A white square framed in black in the swatch's corner, a
            // black symbol in it; the canvas's own state left as it was.
            const auto& frame = recorded.calls[1];
            EXPECT_EQ(frame.brush.color, clWhite);
            EXPECT_EQ(frame.pen.color, clBlack);
            EXPECT_EQ(frame.pen.style, PenStyle::Solid);
            EXPECT_EQ(std::tie(frame.x1, frame.y1), std::tie(recorded.calls[0].x1, recorded.calls[0].y1));
            EXPECT_LT(frame.x2 - frame.x1, 90);
            const auto& symbol = recorded.calls.back();
            EXPECT_EQ(symbol.text, QStringLiteral("▲"));
            EXPECT_EQ(symbol.font.color, clBlack);
            EXPECT_EQ(proofed.brush.color, one.color);
            EXPECT_EQ(proofed.brush.style, one.style);
        }
    }
}

}  // namespace
}  // namespace vex
