#include "colour_proof/proof_canvas.h"

#include <QColor>
#include <cstdint>

#include "platform/app_context.h"
#include "platform/system_colors.h"

namespace vex {

namespace {

// The RGB value a colour is drawn in: a system colour is what the platform
// shows for it. Values that stand for no colour (clNone, clDefault) stay
// as they are.
TColor drawnColour(TColor color) {
    if (!isSystemColor(color)) return color;
    const QColor shown = toQColor(color);
    return rgbColor(shown.red(), shown.green(), shown.blue());
}

bool isNoColour(TColor color) { return (static_cast<std::uint32_t>(color) & 0xFF000000u) != 0; }

}  // namespace

ProofCanvas::ProofCanvas(Canvas& inner, ColourProof& proof, bool gamutMarks)
    : inner_(inner), proof_(proof), gamutMarks_(gamutMarks) {
    font = inner.font;
    pen = inner.pen;
    brush = inner.brush;
}

TColor ProofCanvas::proofed(TColor color, Memo& memo) {
    // A sheet sets the same font, pen and brush colours call after call:
    // each keeps its last answer.
    if (memo.valid && memo.in == color) return memo.out;
    memo.in = color;
    memo.out = proofed(color);
    memo.valid = true;
    return memo.out;
}

TColor ProofCanvas::proofed(TColor color) {
    // The proof turns what is drawn; no colour passes unchanged.
    color = drawnColour(color);
    return isNoColour(color) ? color : proof_.proof(color);
}

void ProofCanvas::pass() {
    inner_.font = font;
    inner_.font.color = proofed(font.color, fontMemo_);
    inner_.pen = pen;
    inner_.pen.color = proofed(pen.color, penMemo_);
    inner_.brush = brush;
    inner_.brush.color = proofed(brush.color, brushMemo_);
}

void ProofCanvas::TextOut(int x, int y, const QString& text) {
    pass();
    inner_.TextOut(x, y, text);
}

int ProofCanvas::TextWidth(const QString& text) {
    pass();
    return inner_.TextWidth(text);
}

int ProofCanvas::TextHeight(const QString& text) {
    pass();
    return inner_.TextHeight(text);
}

void ProofCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    pass();
    inner_.Rectangle(x1, y1, x2, y2);
    if (gamutMarks_) markOutOfGamut(x1, y1, x2, y2);
}

void ProofCanvas::markOutOfGamut(int x1, int y1, int x2, int y2) {
    if (brush.style == BrushStyle::Clear) return;
    const TColor color = drawnColour(brush.color);
    if (isNoColour(color) || proof_.of(color).inGamut) return;
    // A frame around the swatch, outside it: the colour itself stays whole.
    const CanvasPen savedPen = inner_.pen;
    const CanvasBrush savedBrush = inner_.brush;
    inner_.pen.style = PenStyle::Clear;
    inner_.brush.style = BrushStyle::Solid;
    inner_.brush.color = kGamutMarkColor;
    const int w = kGamutMarkWidth;
    inner_.Rectangle(x1 - w, y1 - w, x2 + w, y1);
    inner_.Rectangle(x1 - w, y2, x2 + w, y2 + w);
    inner_.Rectangle(x1 - w, y1, x1, y2);
    inner_.Rectangle(x2, y1, x2 + w, y2);
    inner_.pen = savedPen;
    inner_.brush = savedBrush;
}

QString ProofCanvas::headerNote() const {
    return QStringLiteral("　［色校正：%1・%2］").arg(proof_.profileName(), intentName(proof_.settings().intent));
}

void ProofCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    pass();
    inner_.Ellipse(x1, y1, x2, y2);
}

void ProofCanvas::MoveTo(int x, int y) {
    pass();
    inner_.MoveTo(x, y);
}

void ProofCanvas::LineTo(int x, int y) {
    pass();
    inner_.LineTo(x, y);
}

QString proofListNote(AppContext& context, TColor color) {
    ColourProof* proof = context.colourProof();
    if (!proof) return {};
    const ProofedColour& proofed = proof->of(color);
    QString note = QStringLiteral("　ΔE %1").arg(proofed.deltaE, 0, 'f', 1);
    if (context.gamutMarks() && !proofed.inGamut) note += QStringLiteral("　▲色域外");
    return note;
}

void drawThroughProof(AppContext& context, Canvas& screen, const std::function<void(Canvas&)>& draw) {
    ColourProof* proof = context.colourProof();
    if (!proof) {
        draw(screen);
        return;
    }
    ProofCanvas proofed(screen, *proof, context.gamutMarks());
    draw(proofed);
}

}  // namespace vex
