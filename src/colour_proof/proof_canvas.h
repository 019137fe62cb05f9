#pragma once

#include "colour_proof/colour_proof.h"
#include "platform/canvas.h"

#include <functional>

namespace vex {

// A canvas that draws on another with every colour (font, pen, brush)
// turned through a proof first, so that any sheet drawn on it shows as the
// printer would print it without knowing of the proof. Colours are turned
// once each (the proof keeps them); the drawing itself is the inner
// canvas's.
class ProofCanvas : public Canvas {
public:
    // `gamutMarks`: every filled rectangle whose colour the printer cannot
    // reproduce gets a frame around it, its own colour left as it is.
    ProofCanvas(Canvas& inner, ColourProof& proof, bool gamutMarks = false);

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    // "　［色校正：<profile>・<intent>］"
    QString headerNote() const override;

    // The frame's colour, magenta as colour tools mark such colours; and its
    // width in pixels, drawn just outside the rectangle.
    static constexpr TColor kGamutMarkColor = 0x00FF00FF;
    static constexpr int kGamutMarkWidth = 2;

private:
    // Hands this canvas's state to the inner one, colours proofed.
    void pass();
    TColor proofed(TColor color);
    // The last colour turned for one of the font, pen and brush.
    struct Memo {
        TColor in = 0;
        TColor out = 0;
        bool valid = false;
    };
    TColor proofed(TColor color, Memo& memo);

    void markOutOfGamut(int x1, int y1, int x2, int y2);

    Canvas& inner_;
    ColourProof& proof_;
    bool gamutMarks_;
    Memo fontMemo_;
    Memo penMemo_;
    Memo brushMemo_;
};

struct AppContext;

// What a list shows after a colour's entry while the proof view is on:
// "　ΔE 12.3", and "　▲色域外" with the gamut marks for a colour the
// printer cannot reproduce; empty while the view is off.
QString proofListNote(AppContext& context, TColor color);

// The drawing of a screen paint, through the context's proof when the proof
// view is on, straight onto `screen` when it is off.
void drawThroughProof(AppContext& context, Canvas& screen, const std::function<void(Canvas&)>& draw);

}  // namespace vex
