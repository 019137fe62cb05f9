#include "app/pages/color_sample_page.h"

#include <QVBoxLayout>

#include "platform/app_context.h"
#include "platform/canvas.h"
#include "platform/error.h"
#include "sheets/drawing_state.h"
#include "widgets/paint_box.h"

namespace vex {

ColorSamplePage::ColorSamplePage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), PaintBox1_(new PaintBox(QStringLiteral("PaintBox1"), context.dialogs(), this)) {
    setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PaintBox1_);
    PaintBox1_->onPaint = [this](Canvas& canvas) {
        clearScreenBox(canvas, PaintBox1_->width(), PaintBox1_->height());
        context_.updatePaperCaption();
    };
}

void ColorSamplePage::PaintBox1Paint() { PaintBox1_->paintNow(); }

void ColorSamplePage::PrintColorSamples() { throwNotAvailable(QStringLiteral("色見本の印刷")); }

}  // namespace vex
