/*
 * Joins the colour list panel to the page-shaped sheet panel and leaves the drawing and printing
 * to shared routines. A redraw goes from the list or its button to paintNow and comes back through
 * the sheet panel's drawSheet hook to paintScreen, which reads the list at that moment.
 */
#include "entry/user_color_page.h"

#include <QToolButton>

#include "colour_proof/proof_canvas.h"
#include "entry/color_list_panel.h"
#include "entry/page_box_panel.h"
#include "entry/user_color_drawing.h"
#include "platform/app_context.h"
#include "sheets/user_color_rows.h"
#include "widgets/page_splitter.h"
#include "widgets/paint_box.h"

namespace vex {

SpecifiedColorPage::SpecifiedColorPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      colorList_(new ColorListPanel(context)),
      sheetPanel_(new PageBoxPanel(QStringLiteral("PanelS5R"), QStringLiteral("PaintBox4"),
                                   context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet5"));
    sheetPanel_->setProperty("helpContext", 265);
    fillWithSplitter(this, "Splitter3", Qt::Horizontal, colorList_, sheetPanel_, 201);

    // This hook belongs to the paint box alone; PrintSpecifiedColors does not pass through it.
    sheetPanel_->paintBox()->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };
    sheetPanel_->drawSheet = [this](Canvas& canvas, QSize box) { paintScreen(canvas, box); };
    colorList_->drawSheet = [this] { paintSpecifiedColors(); };
    connect(colorList_->showButton(), &QToolButton::clicked, this,
            [this] { paintSpecifiedColors(); });
}

QWidget* SpecifiedColorPage::sheetPanel() const {
    return sheetPanel_;
}

PaintBox* SpecifiedColorPage::paintBox() const {
    return sheetPanel_->paintBox();
}

void SpecifiedColorPage::paintSpecifiedColors() {
    sheetPanel_->paintNow();
}

// reportedVersion_ starts at the largest quint64, so a list at version 0 still gets its first
// report.
void SpecifiedColorPage::paintScreen(Canvas& canvas, QSize box) {
    try {
        drawSpecifiedColorScreen(context_, canvas, box, colorList_->items());
    } catch (const NotAnIntegerError&) {
        // The sheet is repainted whenever the system asks; the bad item is
        // reported once, until the list changes.
        if (colorList_->listVersion() == reportedVersion_) return;
        // Set before the rethrow, so a repaint that comes while the error is being shown finds
        // this version already reported.
        reportedVersion_ = colorList_->listVersion();
        throw;
    }
}

void SpecifiedColorPage::PrintSpecifiedColors() {
    printSpecifiedColors(context_, colorList_->items());
}

}  // namespace vex
