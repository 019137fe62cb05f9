#pragma once

#include <QWidget>

class QLabel;

namespace vex {

struct AppContext;
class PaintBox;

// The print-area page (`TabSheet2`): the sheet of paper with its printable
// area, in a paint box (`PaintBox2`) 10 pixels from the page's corner.
class PrintAreaPage : public QWidget {
    Q_OBJECT
  public:
    explicit PrintAreaPage(AppContext& context, QWidget* parent = nullptr);

    // Reads and repairs the printer geometry and gives the paint box the
    // paper's proportions, fitted to the page.
    void SizePrintAreaBox();
    // Draws the sheet on the screen now.
    void paintPrintArea();
    // Entering the page: size the box, then draw it.
    void onEntered();
    void PrintPrintArea();

    PaintBox* paintBox() const { return paintBox_; }
    // While the proof view is on, what it shows (proofSummary), beside
    // the paper (or below it where the paper takes the page's width),
    // wrapped to fit; nothing while it is off. Each paint shows it afresh.
    void showProofNote(const QString& note);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeProofNote();

    AppContext& context_;
    PaintBox* paintBox_;
    QLabel* proofNote_;
};

}  // namespace vex
