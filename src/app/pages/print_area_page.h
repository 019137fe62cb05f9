#pragma once

#include <QWidget>

namespace vex {

struct AppContext;
class PaintBox;

// The print-area page: the sheet of paper with its printable area, in
// `PaintBox2` 10 pixels from the page's corner.
class PrintAreaPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintAreaPage(AppContext& context, QWidget* parent = nullptr);

    // Reads and repairs the printer geometry and gives `PaintBox2` the
    // paper's proportions, fitted to the page.
    void SizePrintAreaBox();
    // Draws the sheet on the screen now.
    void PaintBox2Paint();
    // Entering the page: size the box, then draw it.
    void TabSheet2Enter();
    void PrintPrintArea();

    PaintBox* paintBox() const { return PaintBox2_; }

private:
    AppContext& context_;
    PaintBox* PaintBox2_;
};

}  // namespace vex
