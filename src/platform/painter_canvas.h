#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"

namespace vex {

// The canvas over a QPainter: a widget during its paint event, an image, or
// a printer page. Antialiasing stays off so that hatches and edges land on
// whole device pixels.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;

    QPainter& painter() { return painter_; }

private:
    QFont currentFont();
    void applyPen();
    void applyBrush();

    QPainter& painter_;
    QPoint penPosition_;
    // The last font built, so that repeated texts in one state reuse it.
    CanvasFont cachedFor_;
    QFont cachedFont_;
    bool haveCachedFont_ = false;
};

// A white image of the given size with a canvas drawing on it. Throws
// Error ("画像を作れません" with the size) when its pixels cannot be
// allocated.
class ImageCanvas {
public:
    explicit ImageCanvas(QSize size);
    ~ImageCanvas();
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    Canvas& canvas() { return canvas_; }
    // Ends drawing and gives the finished image.
    QImage finish();
    const QImage& image() const { return image_; }

private:
    QImage image_;
    QPainter painter_;
    PainterCanvas canvas_;
};

// The QFont that stands for a canvas font of the given cell height on a
// device: its pixel size is chosen so that ascent plus descent comes out
// at the requested height.
QFont makeCanvasFont(const CanvasFont& font, QPaintDevice* device);

}  // namespace vex
