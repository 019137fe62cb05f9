/*
 * Fills the page with one paint box and gives it two callbacks: one passes a drawing through the
 * proof, the other draws the sheet at the box's current size.
 */
#include "app/pages/color_sample_page.h"

#include <QVBoxLayout>

#include "app/pages/color_samples.h"
#include "colour_proof/proof_canvas.h"
#include "platform/app_context.h"
#include "platform/wait_cursor.h"
#include "widgets/paint_box.h"

namespace vex {

ColorSamplePage::ColorSamplePage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      paintBox_(new PaintBox(QStringLiteral("PaintBox1"), context.dialogs(), this)) {
    setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(this);
    // Without this the style's default margins would keep the box from reaching the page's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(paintBox_);
    paintBox_->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };
    paintBox_->onPaint = [this](Canvas& canvas) {
        {
            WaitCursor cursor;
            drawColorSampleScreen(context_, canvas, paintBox_->size());
        }
        // Comes after the wait cursor's block has ended; a drawing that throws skips it.
        context_.updatePaperCaption();
    };
}

void ColorSamplePage::paintColorSamples() {
    paintBox_->paintNow();
}

void ColorSamplePage::PrintColorSamples() {
    printColorSamples(context_);
}

}  // namespace vex
