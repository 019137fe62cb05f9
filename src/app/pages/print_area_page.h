#pragma once

#include <QWidget>

namespace vex {

struct AppContext;
class PaintBox;

// The print-area page: the sheet of paper with its printable area, in
// `PaintBox2`.
class PrintAreaPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintAreaPage(AppContext& context, QWidget* parent = nullptr);

    void SizePrintAreaBox();
    void PaintBox2Paint();
    void PrintPrintArea();

    PaintBox* paintBox() const { return PaintBox2_; }

private:
    AppContext& context_;
    PaintBox* PaintBox2_;
};

}  // namespace vex
