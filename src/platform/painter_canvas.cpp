/*
 * Draws text, shapes and lines through a QPainter with the canvas's current font, pen and brush.
 * These are read at each drawing call and put into the painter just before use, so a change takes
 * effect with the next call. The pen position is kept here rather than in the painter; MoveTo,
 * LineTo and TextOut set it. ImageCanvas places such a canvas over a white image with pixels of
 * its own, and finish ends the painter before giving the image out.
 */
#include "platform/painter_canvas.h"

#include <QFontMetricsF>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/system_colors.h"

namespace vex {

namespace {

Qt::BrushStyle qtBrushStyle(BrushStyle style) {
    switch (style) {
        case BrushStyle::Solid: return Qt::SolidPattern;
        case BrushStyle::Clear: return Qt::NoBrush;
        case BrushStyle::Horizontal: return Qt::HorPattern;
        case BrushStyle::Vertical: return Qt::VerPattern;
        case BrushStyle::FDiagonal: return Qt::FDiagPattern;
        case BrushStyle::BDiagonal: return Qt::BDiagPattern;
        case BrushStyle::Cross: return Qt::CrossPattern;
        case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// The colour is left out because a QFont has none: TextOut sets it when drawing, and a change of
// colour keeps the cached font.
bool sameFont(const CanvasFont& a, const CanvasFont& b) {
    return a.name == b.name && a.style == b.style && a.height == b.height;
}

// Accepts the corners in either order and leaves out the right and bottom edges: (0, 0, 10, 5)
// covers columns 0 to 9 and rows 0 to 4. Equal coordinates give an empty rectangle, which the
// callers skip.
QRect normalizedRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

}  // namespace

QFont makeCanvasFont(const CanvasFont& font, QPaintDevice* device) {
    QFont qfont(installedFace(font.name));
    qfont.setBold(font.style.bold);
    qfont.setItalic(font.style.italic);
    qfont.setUnderline(font.style.underline);
    qfont.setStrikeOut(font.style.strikeOut);
    qfont.setStyleStrategy(QFont::NoAntialias);
    // A negative height is a character height (the em), a positive one the
    // cell height; the em of most faces is smaller than their cell.
    const int wanted = std::abs(font.height);
    if (wanted < 1) {
        // Qt does not accept a pixel size of 0.
        qfont.setPixelSize(1);
        return qfont;
    }
    qfont.setPixelSize(wanted);
    if (font.height > 0) {
        const QFontMetricsF metrics(qfont, device);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0.0 && std::abs(cell - wanted) >= 0.5) {
            // Scales the em by the ratio of wanted to measured cell. With 20 wanted and a cell of
            // 25 at an em of 20, 20 * 20 / 25 gives 16, whose cell is about 20.
            const int adjusted = static_cast<int>(std::lround(wanted * wanted / cell));
            qfont.setPixelSize(adjusted < 1 ? 1 : adjusted);
        }
    }
    return qfont;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBrushOrigin(0, 0);
    // Hatches are 8 pixels apart on the printer and an unscaled screen. On a
    // scaled screen (more device pixels than logical ones) they follow the
    // scale, so that a sheet looks at 200 % as at 100 %, only sharper: Qt
    // would keep them 8 device pixels apart, twice as dense and half as
    // thick.
    const QPaintDevice* device = painter_.device();
    if (device && device->devicePixelRatio() != 1.0)
        painter_.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
}

QFont PainterCanvas::currentFont() {
    if (!haveCachedFont_ || !sameFont(cachedFor_, font)) {
        cachedFont_ = makeCanvasFont(font, painter_.device());
        cachedFor_ = font;
        haveCachedFont_ = true;
    }
    return cachedFont_;
}

void PainterCanvas::applyPen() {
    if (pen.style == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(toQColor(pen.color));
    // Qt takes width 0 as a cosmetic pen, one pixel wide under any scale; at least 1 keeps the
    // line scaling with the painter.
    qpen.setWidth(pen.width < 1 ? 1 : pen.width);
    qpen.setJoinStyle(Qt::MiterJoin);
    qpen.setCapStyle(Qt::SquareCap);
    painter_.setPen(qpen);
}

void PainterCanvas::applyBrush() {
    painter_.setBrush(QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
    // The gaps between hatch lines keep what was painted below them.
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    if (font.height == 0 || text.isEmpty()) return;
    const QFont qfont = currentFont();
    painter_.setFont(qfont);
    const QFontMetrics metrics(qfont, painter_.device());
    // Any style but Clear fills the text's background solidly, a hatch included.
    if (brush.style != BrushStyle::Clear) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                          toQColor(brush.color));
    }
    painter_.setPen(toQColor(font.color));
    // Qt places text by its baseline while y is the top of the cell, so the ascent is added.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    // The pen goes to the text's starting corner, not to its end.
    penPosition_ = QPoint(x, y);
}

int PainterCanvas::TextWidth(const QString& text) {
    if (font.height == 0) return 0;
    return QFontMetrics(currentFont(), painter_.device()).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString& /*text*/) {
    if (font.height == 0) return 0;
    return QFontMetrics(currentFont(), painter_.device()).height();
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect area = normalizedRect(x1, y1, x2, y2);
    if (area.isEmpty()) return;
    if (brush.style != BrushStyle::Clear) {
        painter_.fillRect(area, QBrush(toQColor(brush.color), qtBrushStyle(brush.style)));
    }
    if (pen.style == PenStyle::Solid) {
        applyPen();
        painter_.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle given to drawRect. For an area
        // of 10 by 5 pixels, 9 by 4 is passed so that the outline stays inside.
        painter_.drawRect(area.adjusted(0, 0, -1, -1).normalized());
    }
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect area = normalizedRect(x1, y1, x2, y2);
    if (area.isEmpty()) return;
    applyBrush();
    applyPen();
    // Made smaller by one pixel for the same reason as the outline in Rectangle.
    painter_.drawEllipse(area.adjusted(0, 0, -1, -1));
}

void PainterCanvas::MoveTo(int x, int y) { penPosition_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (pen.style == PenStyle::Solid) {
        applyPen();
        painter_.drawLine(penPosition_, to);
    }
    // The position moves even when the pen draws nothing, so a following line starts from the
    // right point.
    penPosition_ = to;
}

namespace {
// QImage calls this when the last copy sharing the pixels goes away; free matches the malloc in
// whiteImage.
void releasePixels(void* pixels) {
    std::free(pixels);
}

// The pixels are allocated here rather than by QImage, so that a size the
// memory cannot hold ends in one error of ours instead of a null image that
// every later painter call warns about.
QImage whiteImage(QSize size) {
    // Counted in qsizetype because an int would overflow: 30000 by 30000 pixels take 3600000000
    // bytes.
    const auto bytesPerLine = static_cast<qsizetype>(size.width()) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    // An empty size allocates nothing and ends in the same error as a failed allocation, with
    // EINVAL instead of ENOMEM as its reason.
    void* pixels = size.isEmpty() ? nullptr : std::malloc(static_cast<std::size_t>(bytes));
    if (!pixels) {
        throw Error(QStringLiteral("画像を作れません（%1 × %2 ピクセル）: %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(QString::fromLocal8Bit(std::strerror(size.isEmpty() ? EINVAL : ENOMEM))));
    }
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
                 QImage::Format_RGB32, releasePixels, pixels);
    image.fill(Qt::white);
    return image;
}
}  // namespace

// The members are built in the order they are declared, which matters here: the painter opens on
// the finished image, and the canvas sets up the open painter.
ImageCanvas::ImageCanvas(QSize size)
    : image_(whiteImage(size)), painter_(&image_), canvas_(painter_) {}

ImageCanvas::~ImageCanvas() {
    // After finish the painter is already closed, and ending it twice would make Qt warn.
    if (painter_.isActive()) painter_.end();
}

QImage ImageCanvas::finish() {
    if (painter_.isActive()) painter_.end();
    // With the painter ended, the returned image can share the pixels instead of copying them.
    // Calling finish again gives the same image.
    return image_;
}

}  // namespace vex
