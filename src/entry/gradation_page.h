#pragma once

#include <QWidget>

#include "entry/gradation_drawing.h"

namespace vex {

struct AppContext;
class GradationControls;
class PageBoxPanel;
class PaintBox;

// The gradation page (`TabSheet4`): the input panel (`PanelS4L`) and,
// beside it, the sheet panel (`PanelS4R`) with the page-shaped box
// (`PaintBox3`) that shows the gradation sheet.
class GradationPage : public QWidget {
    Q_OBJECT
  public:
    explicit GradationPage(AppContext& context, QWidget* parent = nullptr);

    // Prints the sheet as one page: landscape for the job, no title of its
    // own, no progress view, no cancel.
    void PrintGradation();
    // Fits the box and draws the gradation sheet on the screen now.
    void paintGradation();

    // What the sheet reads from the controls now.
    GradationInputs inputs() const;

    GradationControls* controls() const { return controls_; }
    QWidget* sheetPanel() const;
    PaintBox* paintBox() const;

  private:
    AppContext& context_;
    GradationControls* controls_;
    PageBoxPanel* sheetPanel_;
};

}  // namespace vex
