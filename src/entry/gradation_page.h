#pragma once

#include <QImage>
#include <QWidget>

#include "sheets/gradation_rows.h"

class QSplitter;

namespace vex {

struct AppContext;
class Canvas;
class GradationControls;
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

    // The screen drawing as an image: the page-shaped box fitted into a
    // panel of the given size, drawn as on the screen.
    QImage renderScreenImage(QSize panel);

    GradationControls* controls() const { return PanelS4L_; }
    QWidget* sheetPanel() const { return PanelS4R_; }
    PaintBox* paintBox() const { return PaintBox3_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The page-shaped box for the current printer page, in landscape.
    QRect fittedBox(QSize panel) const;
    void fitBox();
    // fitBox() where no error may escape: an event filter, a queued call.
    void refitQuietly();
    RowSheetInput sheetInput(SheetTarget target) const;
    // The paint event of `PaintBox3`: landscape for the drawing, the box
    // checked against the page's shape, the sheet drawn.
    void paintScreen(Canvas& canvas);
    // The screen drawing on a box of the given size; the printer is in
    // landscape.
    void drawScreen(Canvas& canvas, QSize box);

    AppContext& context_;
    QSplitter* Splitter2_;
    GradationControls* PanelS4L_;
    QWidget* PanelS4R_;
    PaintBox* PaintBox3_;
};

// The inputs the sheet reads, as values: the start and interval texts read
// as hexadecimal colour texts and the count.
GradationValues readGradationValues(const QString& startText, const QString& intervalText,
                                    int count);

}  // namespace vex
