#pragma once

#include <QWidget>

namespace vex {

struct AppContext;
class PaintBox;

// The first page (`TabSheet1`): the colour sample sheet in a paint box
// (`PaintBox1`) that fills the page.
class ColorSamplePage : public QWidget {
    Q_OBJECT
  public:
    explicit ColorSamplePage(AppContext& context, QWidget* parent = nullptr);

    // Draws the sheet on the screen now.
    void paintColorSamples();
    void PrintColorSamples();

    PaintBox* paintBox() const { return paintBox_; }

  private:
    AppContext& context_;
    PaintBox* paintBox_;
};

}  // namespace vex
