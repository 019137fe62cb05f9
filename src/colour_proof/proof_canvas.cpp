#include "colour_proof/proof_canvas.h"

#include <QColor>

#include "platform/system_colors.h"

namespace vex {

ProofCanvas::ProofCanvas(Canvas& inner, ColourProof& proof) : inner_(inner), proof_(proof) {
    font = inner.font;
    pen = inner.pen;
    brush = inner.brush;
}

TColor ProofCanvas::proofed(TColor color) {
    // A system colour is what the platform shows for it; the proof turns
    // that.
    if (isSystemColor(color)) {
        const QColor shown = toQColor(color);
        color = rgbColor(shown.red(), shown.green(), shown.blue());
    }
    // Values that stand for no colour (clNone, clDefault) pass unchanged.
    if ((static_cast<std::uint32_t>(color) & 0xFF000000u) != 0) return color;
    return proof_.proof(color);
}

void ProofCanvas::pass() {
    inner_.font = font;
    inner_.font.color = proofed(font.color);
    inner_.pen = pen;
    inner_.pen.color = proofed(pen.color);
    inner_.brush = brush;
    inner_.brush.color = proofed(brush.color);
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

}  // namespace vex
