#pragma once

#include <QString>
#include <vector>

#include "platform/canvas.h"

namespace vex::test {

// A canvas that records every drawing call with the state it was made in.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Text, Rectangle, Ellipse, Line };

    struct Call {
        Kind kind;
        int x1, y1, x2, y2;  // for a text: x1, y1 is its top-left corner
        QString text;
        CanvasFont font;
        CanvasPen pen;
        CanvasBrush brush;
    };

    std::vector<Call> calls;
    // Width of one character in TextWidth, height of a line in TextHeight.
    int charWidth = 8;

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override { return charWidth * static_cast<int>(text.size()); }
    int TextHeight(const QString&) override { return font.height; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    std::vector<Call> texts() const;
    std::vector<Call> rectangles() const;
    // The first text call whose text is exactly `text`, or nullptr.
    const Call* findText(const QString& text) const;

private:
    void record(Kind kind, int x1, int y1, int x2, int y2, const QString& text = QString());
    int penX_ = 0, penY_ = 0;
};

}  // namespace vex::test
