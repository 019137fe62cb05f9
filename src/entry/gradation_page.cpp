/*
 * Joins the input controls and the sheet panel into one page. The show button asks the panel to
 * paint at once; the panel's drawSheet callback then collects the inputs and draws the sheet,
 * while printing collects them in the same way and goes straight to the printer.
 */
#include "entry/gradation_page.h"

#include <QToolButton>

#include "colour_proof/proof_canvas.h"
#include "entry/gradation_controls.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "widgets/page_splitter.h"
#include "widgets/paint_box.h"

namespace vex {

GradationPage::GradationPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      controls_(new GradationControls),
      sheetPanel_(new PageBoxPanel(QStringLiteral("PanelS4R"), QStringLiteral("PaintBox3"),
                                   context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet4"));
    sheetPanel_->setProperty("helpContext", 163);
    fillWithSplitter(this, "Splitter2", Qt::Horizontal, controls_, sheetPanel_, 257);

    sheetPanel_->paintBox()->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };
    sheetPanel_->drawSheet = [this](Canvas& canvas, QSize box) {
        // The inputs are read at every drawing, not stored, so a repaint for any other reason also
        // shows what the controls hold at that moment.
        drawGradationScreen(context_, canvas, box, inputs());
    };
    connect(controls_->showButton(), &QToolButton::clicked, this, [this] { paintGradation(); });
}

QWidget* GradationPage::sheetPanel() const {
    return sheetPanel_;
}

PaintBox* GradationPage::paintBox() const {
    return sheetPanel_->paintBox();
}

GradationInputs GradationPage::inputs() const {
    // The order must match the fields of GradationInputs; the first two are both strings, so
    // swapping them would still compile.
    return GradationInputs{controls_->startText(), controls_->intervalText(), controls_->count()};
}

void GradationPage::paintGradation() {
    sheetPanel_->paintNow();
}

void GradationPage::PrintGradation() {
    printGradation(context_, inputs());
}

}  // namespace vex
