#pragma once

#include "colour_proof/colour_proof.h"
#include "platform/canvas.h"

namespace vex {

// A canvas that draws on another with every colour (font, pen, brush)
// turned through a proof first, so that any sheet drawn on it shows as the
// printer would print it without knowing of the proof. Colours are turned
// once each (the proof keeps them); the drawing itself is the inner
// canvas's.
class ProofCanvas : public Canvas {
public:
    ProofCanvas(Canvas& inner, ColourProof& proof);

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

private:
    // Hands this canvas's state to the inner one, colours proofed.
    void pass();
    TColor proofed(TColor color);

    Canvas& inner_;
    ColourProof& proof_;
};

}  // namespace vex
