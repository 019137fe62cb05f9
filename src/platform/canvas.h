#pragma once

#include <QString>

#include "colors/fill_patterns.h"
#include "colors/tcolor.h"

namespace vex {

enum class PenStyle { Solid, Clear };

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontStyle&) const = default;
};

struct CanvasFont {
    QString name = QStringLiteral("ＭＳ Ｐゴシック");
    TColor color = clBlack;
    FontStyle style;
    // Cell height (ascent plus descent) in device pixels.
    int height = 12;
};

struct CanvasPen {
    TColor color = clBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct CanvasBrush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

// A drawing surface with font, pen and brush state, in the manner of a
// classic GDI canvas: text is placed by its top-left corner, a clear pen
// draws no outline, a clear brush fills nothing and leaves text
// backgrounds transparent. Rectangle and Ellipse cover x1 <= x < x2,
// y1 <= y < y2.
class Canvas {
public:
    virtual ~Canvas() = default;

    CanvasFont font;
    CanvasPen pen;
    CanvasBrush brush;

    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // A rectangle that shows a sample colour, in the brush's colour and
    // pattern. A canvas that judges colours may mark it; any other draws
    // the rectangle.
    virtual void Swatch(int x1, int y1, int x2, int y2) { Rectangle(x1, y1, x2, y2); }

    // The line a sheet's header adds below its own: empty for a plain
    // canvas; a canvas that changes the colours says how, in the current
    // font, fitted to `width` pixels.
    virtual QString headerNote(int width) {
        (void)width;
        return {};
    }
};

}  // namespace vex
