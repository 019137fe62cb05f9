#pragma once

#include <QImage>
#include <QWidget>

#include "sheets/gradation_rows.h"

class QSplitter;

namespace vex {

struct AppContext;
class Canvas;
class GradationControls;
class PageBoxPanel;
class PaintBox;
struct RowSheetInput;

// The gradation page `TabSheet4`: the input panel `PanelS4L` and, beside
// it, the panel `PanelS4R` with the page-shaped box `PaintBox3` that shows
// the gradation sheet.
class GradationPage : public QWidget {
    Q_OBJECT
  public:
    explicit GradationPage(AppContext& context, QWidget* parent = nullptr);

    // Prints the sheet as one page: landscape for the job, no title of its
    // own, no progress view, no cancel.
    void PrintGradation();
    // Fits the box and draws the gradation sheet on the screen now.
    void PaintBox3Paint();

    // The screen drawing off the screen: the size of the page-shaped box in
    // a panel of the given size, and the drawing on a canvas of that size.
    QSize screenBoxSize(QSize panel) const;
    void drawScreenImage(Canvas& canvas, QSize box);
    // Both together, as an image.
    QImage renderScreenImage(QSize panel);

    GradationControls* controls() const { return PanelS4L_; }
    QWidget* sheetPanel() const;
    PaintBox* paintBox() const;

  private:
    RowSheetInput sheetInput(SheetTarget target) const;
    void drawScreen(Canvas& canvas, QSize box);

    AppContext& context_;
    QSplitter* Splitter2_;
    GradationControls* PanelS4L_;
    PageBoxPanel* PanelS4R_;
};

// The inputs the sheet reads, as values: the start and interval texts read
// as hexadecimal colour texts and the count.
GradationValues readGradationValues(const QString& startText, const QString& intervalText,
                                    int count);

}  // namespace vex
