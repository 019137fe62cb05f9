#pragma once

#include <QSize>
#include <vector>

#include "colors/tcolor.h"
#include "platform/canvas.h"

namespace vex {

// A canvas that draws nothing and keeps the colours a sheet fills its
// swatches with, each once, in the order the sheet first uses them. A
// fill over the whole box is the paper, not a colour of the sheet; texts,
// lines and outlines are the sheet's writing.
class SheetColourCollector : public Canvas {
public:
    explicit SheetColourCollector(QSize box) : box_(box) {}

    const std::vector<TColor>& colours() const { return colours_; }

    void TextOut(int, int, const QString&) override {}
    // Sizes for a layout that measures its texts; the colours do not
    // depend on them.
    int TextWidth(const QString& text) override { return font.height * static_cast<int>(text.size()) / 2; }
    int TextHeight(const QString&) override { return font.height; }
    void Rectangle(int x1, int y1, int x2, int y2) override { fill(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { fill(x1, y1, x2, y2); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}

private:
    void fill(int x1, int y1, int x2, int y2);

    QSize box_;
    std::vector<TColor> colours_;
};

}  // namespace vex
