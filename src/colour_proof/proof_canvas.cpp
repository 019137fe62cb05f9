/*
 * Draws on another canvas with the colours converted by a ColourProof, and words the notes shown
 * with such a view. Callers set font, pen and brush on the ProofCanvas, and its drawing and
 * measuring calls first run pass, which copies that state to the inner canvas with converted
 * colours. Gamut marks go straight to the inner canvas afterwards, so their black and white escape
 * the conversion. drawThroughProof puts a ProofCanvas in between only when the context has a
 * proof.
 */
#include "colour_proof/proof_canvas.h"

#include <QColor>
#include <algorithm>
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

// Plain RGB values leave the top byte zero: 0x00FF8040 is a colour, 0x20000000 is not.
bool isNoColour(TColor color) { return (static_cast<std::uint32_t>(color) & 0xFF000000u) != 0; }

}  // namespace

// Starts with the inner canvas's current font, pen and brush. The canvas and the proof are held by
// reference, so both must outlive this object.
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
    // System colours are already resolved here, so a value that still stands for no colour is
    // handed on as it is, not proofed as if it were RGB.
    return isNoColour(color) ? color : proof_.proof(color);
}

// Each struct is copied whole and only its colour replaced, so styles and sizes follow the caller.
// The members of this canvas keep their unconverted colours; converting them in place would proof
// them again at the next call.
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
    // The width depends on the font, so the inner canvas must have the current one before it
    // measures.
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

void ProofCanvas::Swatch(int x1, int y1, int x2, int y2) {
    pass();
    inner_.Swatch(x1, y1, x2, y2);
    // Comes after the swatch, whose fill would otherwise cover the mark.
    if (gamutMarks_) markOutOfGamut(x1, y1, x2, y2);
}

// The mark's black and white are drawn as they are: a mark is no colour of
// the sheet, and neutral on any paper.
void ProofCanvas::drawUnproofed(const std::function<void()>& draw) {
    // draw changes the inner canvas directly, without pass, so its state is saved here and put
    // back afterwards.
    const CanvasFont savedFont = inner_.font;
    const CanvasPen savedPen = inner_.pen;
    const CanvasBrush savedBrush = inner_.brush;
    draw();
    inner_.font = savedFont;
    inner_.pen = savedPen;
    inner_.brush = savedBrush;
}

void ProofCanvas::markOutOfGamut(int x1, int y1, int x2, int y2) {
    // Only the solid swatch of a colour: its hatches show the same colour.
    if (brush.style != BrushStyle::Solid) return;
    const TColor color = drawnColour(brush.color);
    // The question is put for the colour the caller set, not for the converted one that pass left
    // in the inner brush.
    if (isNoColour(color) || proof_.gamut(color).inGamut) return;
    // A swatch of 40 by 20 gets a mark of side 10; one of 12 by 10 would get 5 and is raised to 7.
    const int side = std::max(kGamutMarkMinimum, std::min(x2 - x1, y2 - y1) / 2);
    drawUnproofed([&] {
        inner_.pen.style = PenStyle::Solid;
        inner_.pen.width = 1;
        inner_.pen.color = clBlack;
        inner_.brush.style = BrushStyle::Solid;
        inner_.brush.color = clWhite;
        inner_.Rectangle(x1, y1, x1 + side, y1 + side);
        inner_.brush.style = BrushStyle::Clear;
        inner_.font.color = clBlack;
        inner_.font.style = FontStyle{};
        // Two less than the side leaves room for the one-pixel frame at top and bottom.
        inner_.font.height = std::max(1, side - 2);
        const QString symbol{QChar(kGamutMarkSymbol)};
        const int w = inner_.TextWidth(symbol);
        const int h = inner_.TextHeight(symbol);
        // Half of the space left over goes before the symbol: one 6 wide in a square of 10 starts
        // 2 pixels in.
        inner_.TextOut(x1 + (side - w) / 2, y1 + (side - h) / 2, symbol);
    });
}

QString ProofCanvas::headerNote(int width) {
    // The widths below are measured on the inner canvas directly, so it needs the current font
    // first.
    pass();
    const auto line = [&](const QString& name, const QString& legend) {
        QString text = QStringLiteral("［%1］").arg(proofDescription(proof_, name));
        if (!legend.isEmpty()) text += QStringLiteral("　") + legend;
        return text;
    };
    const QString name = proof_.profileName();
    const QString legend = gamutMarks_ ? gamutLegend() : QString();
    if (inner_.TextWidth(line(name, legend)) <= width) return line(name, legend);
    const QString shortLegend = gamutMarks_ ? shortGamutLegend() : QString();
    if (inner_.TextWidth(line(name, shortLegend)) <= width) return line(name, shortLegend);
    // The longest beginning of the name that fits, one character at least.
    const QString ellipsis = QStringLiteral("…");
    // A binary search on the name's length: low is the longest taken to fit, high the longest
    // still possible. high starts one below the full length because the whole name has just proved
    // too wide.
    qsizetype low = 1;
    qsizetype high = name.size() - 1;
    while (low < high) {
        // Rounded up so that the range shrinks at each step: with low 4 and high 5, rounding down
        // would give 4 again and never end.
        const qsizetype middle = (low + high + 1) / 2;
        if (inner_.TextWidth(line(name.left(middle) + ellipsis, shortLegend)) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // A name of one character or none skips the loop and is kept as it is before the ellipsis. The
    // line returned can still be wider than width, as one character is the least it tries.
    return line(name.left(std::max<qsizetype>(low, 1)) + ellipsis, shortLegend);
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

QString proofDescription(const ColourProof& proof) { return proofDescription(proof, proof.profileName()); }

QString proofDescription(const ColourProof& proof, const QString& profileName) {
    return QStringLiteral("色校正：%1・%2").arg(profileName, settingsText(proof.settings()));
}

// "▲色域外": the mark with its word, as the lists and legends say it.
QString outOfGamutText() { return QChar(ProofCanvas::kGamutMarkSymbol) + QStringLiteral("色域外"); }

QString gamutLegend() {
    return QStringLiteral("%1：プリンタで再現できない色（色をそのまま刷っても ΔE が %2 を超える）　"
                          "ΔE：元の色と印刷される色の差（CIEDE2000）")
        .arg(outOfGamutText())
        .arg(kOutOfGamutDeltaE, 0, 'f', 1);
}

QString proofSummary(AppContext& context) {
    const ColourProof* proof = context.colourProof();
    if (!proof) return {};
    QString summary = proofDescription(*proof);
    if (context.gamutMarks()) summary += QLatin1Char('\n') + gamutLegend();
    if (!proof->screenNote().isEmpty()) summary += QLatin1Char('\n') + proof->screenNote();
    return summary;
}

QString shortGamutLegend() {
    return QStringLiteral("%1＝ΔE＞%2").arg(outOfGamutText()).arg(kOutOfGamutDeltaE, 0, 'f', 1);
}

ProofListNote proofListNote(AppContext& context, TColor color) {
    ColourProof* proof = context.colourProof();
    if (!proof) return {};
    ProofListNote note;
    // Filled whenever there is a proof, which columns() relies on to tell that the view is on.
    note.deltaE = QStringLiteral("ΔE %1").arg(proof->of(color).deltaE, 0, 'f', 1);
    if (context.gamutMarks() && !proof->gamut(color).inGamut) note.gamut = outOfGamutText();
    return note;
}

// Has to run before the sheet is drawn, because the fill would cover what is already on the page.
void paintPaperColour(Canvas& page, ColourProof& proof) {
    const TColor paper = proof.proof(clWhite);
    if (paper == clWhite) return;
    // Far enough past any paper's edges at any resolution; the page clips.
    constexpr int kFar = 1 << 20;
    const CanvasPen pen = page.pen;
    const CanvasBrush brush = page.brush;
    page.pen.style = PenStyle::Clear;
    page.brush.style = BrushStyle::Solid;
    page.brush.color = paper;
    page.Rectangle(-kFar, -kFar, kFar, kFar);
    // Later drawing on the page must not inherit the clear pen and the paper-coloured brush.
    page.pen = pen;
    page.brush = brush;
}

QStringList widestProofListNotes() {
    // Leaves room for a three-digit difference, in the one-decimal form proofListNote writes.
    return {QStringLiteral("ΔE 100.0"), outOfGamutText()};
}

void drawThroughProof(AppContext& context, Canvas& screen, const std::function<void(Canvas&)>& draw) {
    ColourProof* proof = context.colourProof();
    if (!proof) {
        draw(screen);
        return;
    }
    // This canvas lives only for the call, so draw must not keep a reference to it.
    ProofCanvas proofed(screen, *proof, context.gamutMarks());
    draw(proofed);
}

}  // namespace vex
