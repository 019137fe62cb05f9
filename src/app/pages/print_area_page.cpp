#include "app/pages/print_area_page.h"

#include "app/pages/print_area.h"
#include "colour_proof/proof_canvas.h"
#include "platform/app_context.h"
#include "widgets/paint_box.h"

namespace vex {

PrintAreaPage::PrintAreaPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      paintBox_(new PaintBox(QStringLiteral("PaintBox2"), context.dialogs(), this)) {
    setObjectName(QStringLiteral("TabSheet2"));
    paintBox_->setGeometry(10, 10, 300, 300);
    // The paint event (and a click) sizes the box afresh before drawing: the
    // printer, its paper or orientation may have changed since.
    paintBox_->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };
    paintBox_->onPaint = [this](Canvas& canvas) {
        SizePrintAreaBox();
        drawPrintAreaScreen(context_, canvas, paintBox_->size());
    };
}

void PrintAreaPage::SizePrintAreaBox() {
    const QSize size = printAreaBoxSizeFor(context_, this->size());
    // The box keeps its place 10 pixels from the page's corner.
    if (paintBox_->size() != size) paintBox_->setGeometry(10, 10, size.width(), size.height());
}

void PrintAreaPage::paintPrintArea() {
    // Sized here too, so that a box that is not on the screen follows the
    // paper as well; the paint event sizes it again before drawing.
    SizePrintAreaBox();
    paintBox_->paintNow();
}

void PrintAreaPage::onEntered() {
    SizePrintAreaBox();
    paintPrintArea();
}

void PrintAreaPage::PrintPrintArea() {
    SizePrintAreaBox();
    printPrintArea(context_);
}

}  // namespace vex
