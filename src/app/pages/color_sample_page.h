#pragma once

#include <QWidget>

namespace vex {

struct AppContext;
class PaintBox;

// The first page: the colour sample sheet in `PaintBox1`, which fills it.
class ColorSamplePage : public QWidget {
    Q_OBJECT
public:
    explicit ColorSamplePage(AppContext& context, QWidget* parent = nullptr);

    // Draws the sheet on the screen now.
    void PaintBox1Paint();
    void PrintColorSamples();

    PaintBox* paintBox() const { return PaintBox1_; }

private:
    AppContext& context_;
    PaintBox* PaintBox1_;
};

}  // namespace vex
