#pragma once

#include <QWidget>

namespace vex {

struct AppContext;
class Canvas;
class ColorListPanel;
class PageBoxPanel;
class PaintBox;

// The specified-colour page (`TabSheet5`): the colour list panel
// (`PanelS5L`) and, beside it, the sheet panel (`PanelS5R`) with the
// page-shaped box (`PaintBox4`) that shows one row per listed colour.
class SpecifiedColorPage : public QWidget {
    Q_OBJECT
  public:
    explicit SpecifiedColorPage(AppContext& context, QWidget* parent = nullptr);

    // Prints the sheet as one page: landscape for the job, no title of its
    // own, no progress view, no cancel. An item that is not a number ends
    // the page after the rows above it; the page is sent, then the error
    // is raised.
    void PrintSpecifiedColors();
    // Fits the box and draws the sheet on the screen now. An item that is
    // not a number stops the drawing at its row; its error is reported
    // once for each state of the list, not again at every repaint.
    void paintSpecifiedColors();

    ColorListPanel* colorList() const { return colorList_; }
    QWidget* sheetPanel() const;
    PaintBox* paintBox() const;

  private:
    void paintScreen(Canvas& canvas, QSize box);

    AppContext& context_;
    ColorListPanel* colorList_;
    PageBoxPanel* sheetPanel_;
    // The list version whose error the screen has reported.
    quint64 reportedVersion_ = ~quint64(0);
};

}  // namespace vex
