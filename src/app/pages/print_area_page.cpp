#include "app/pages/print_area_page.h"

#include "platform/app_context.h"
#include "platform/canvas.h"
#include "platform/error.h"
#include "sheets/drawing_state.h"
#include "widgets/paint_box.h"

namespace vex {

PrintAreaPage::PrintAreaPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), PaintBox2_(new PaintBox(QStringLiteral("PaintBox2"), context.dialogs(), this)) {
    setObjectName(QStringLiteral("TabSheet2"));
    PaintBox2_->onPaint = [this](Canvas& canvas) {
        clearScreenBox(canvas, PaintBox2_->width(), PaintBox2_->height());
    };
}

void PrintAreaPage::SizePrintAreaBox() { PaintBox2_->setGeometry(rect()); }

void PrintAreaPage::PaintBox2Paint() { PaintBox2_->paintNow(); }

void PrintAreaPage::PrintPrintArea() { throwNotAvailable(QStringLiteral("印刷範囲の印刷")); }

}  // namespace vex
