#pragma once

#include "colour_proof/colour_proof.h"
#include "platform/canvas.h"

#include <QStringList>
#include <functional>

namespace vex {

// A canvas that draws on another with every colour (font, pen, brush)
// turned through a proof first, so that any sheet drawn on it shows as the
// printer would print it without knowing of the proof. Colours are turned
// once each (the proof keeps them); the drawing itself is the inner
// canvas's.
class ProofCanvas : public Canvas {
public:
    // `gamutMarks`: every solid colour swatch whose colour the printer
    // cannot reach (ColourProof::gamut) gets a mark in its corner.
    ProofCanvas(Canvas& inner, ColourProof& proof, bool gamutMarks = false);

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Swatch(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    // "［色校正：<profile>・<intent>・黒点補正 あり］", with the marks'
    // legend after it while they are shown; where the line is wider than
    // `width`, the legend in short and the profile's name shortened with
    // "…" (the window shows them whole in the tooltip and status bar).
    QString headerNote(int width) override;

    // The gamut mark: kGamutMarkSymbol in black on a white square framed in
    // black, in the swatch's top left corner. Black and white alone, and a
    // symbol, so that no sample colour or pattern can be taken for it; the
    // rest of the swatch keeps its colour. Its side is half the
    // swatch's shorter side, at least kGamutMarkMinimum pixels.
    static constexpr char16_t kGamutMarkSymbol = u'▲';
    static constexpr int kGamutMarkMinimum = 7;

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
    void drawUnproofed(const std::function<void()>& draw);

    Canvas& inner_;
    ColourProof& proof_;
    bool gamutMarks_;
    Memo fontMemo_;
    Memo penMemo_;
    Memo brushMemo_;
};

struct AppContext;

// What the proof names on a sheet's header: "色校正：<profile>・<intent>・
// 黒点補正 あり" (or なし).
QString proofDescription(const ColourProof& proof);
QString proofDescription(const ColourProof& proof, const QString& profileName);

// What the window says of its proof view, whole, one fact a line: the
// proof's description, the marks' legend while they are shown, and why the
// screen's profile is not used, if it is not; empty while the view is off.
QString proofSummary(AppContext& context);

// The line that explains the marks and figures of the proof, shown with
// them: what 色域外 and ΔE mean; and its short form for a narrow sheet.
QString gamutLegend();
QString shortGamutLegend();

// The two columns a colour list shows after a colour's entry while the
// proof view is on: the colour difference "ΔE 12.3", and "▲色域外" with
// the gamut marks for a colour the printer cannot reach (else empty).
// Both empty while the view is off.
struct ProofListNote {
    QString deltaE;
    QString gamut;
    // The two as a list's note columns; none while the view is off.
    QStringList columns() const { return deltaE.isEmpty() ? QStringList() : QStringList{deltaE, gamut}; }
};
ProofListNote proofListNote(AppContext& context, TColor color);
// The widest texts of the two columns, which give them their widths.
QStringList widestProofListNotes();

// Covers the whole of a printer's page `page` with the colour the proof
// gives white, the paper's own, unless that is white.
void paintPaperColour(Canvas& page, ColourProof& proof);

// The drawing of a screen paint, through the context's proof when the proof
// view is on, straight onto `screen` when it is off.
void drawThroughProof(AppContext& context, Canvas& screen, const std::function<void(Canvas&)>& draw);

}  // namespace vex
