#include "entry/gradation_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

#include "app/print_job.h"
#include "colors/hex_color_text.h"
#include "entry/gradation_controls.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"
#include "widgets/paint_box.h"

namespace vex {

namespace {

std::optional<std::int32_t> readHex(const QString& text) {
    return readHexColorText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

}  // namespace

GradationValues readGradationValues(const QString& startText, const QString& intervalText,
                                    int count) {
    return GradationValues{readHex(startText), readHex(intervalText), count};
}

GradationPage::GradationPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      Splitter2_(new QSplitter(Qt::Horizontal, this)),
      PanelS4L_(new GradationControls),
      PanelS4R_(new PageBoxPanel(QStringLiteral("PanelS4R"), QStringLiteral("PaintBox3"),
                                 context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet4"));
    Splitter2_->setObjectName(QStringLiteral("Splitter2"));
    Splitter2_->setHandleWidth(6);
    Splitter2_->setChildrenCollapsible(false);
    PanelS4R_->setProperty("helpContext", 163);
    Splitter2_->addWidget(PanelS4L_);
    Splitter2_->addWidget(PanelS4R_);
    Splitter2_->setStretchFactor(0, 0);
    Splitter2_->setStretchFactor(1, 1);
    Splitter2_->setSizes({257, 10000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter2_);

    PanelS4R_->drawSheet = [this](Canvas& canvas, QSize box) { drawScreen(canvas, box); };
    connect(PanelS4L_->SBdisp(), &QToolButton::clicked, this, [this] { PaintBox3Paint(); });
}

QWidget* GradationPage::sheetPanel() const {
    return PanelS4R_;
}

PaintBox* GradationPage::paintBox() const {
    return PanelS4R_->paintBox();
}

void GradationPage::PaintBox3Paint() {
    PanelS4R_->paintNow();
}

RowSheetInput GradationPage::sheetInput(SheetTarget target) const {
    const Printer& printer = context_.printer();
    RowSheetInput input;
    input.header = readHeaderFacts(QStringLiteral("色見本　"), printer, context_.screen(),
                                   printerResolution(printer, 1));
    input.rows = gradationRowColors(
        readGradationValues(PanelS4L_->startText(), PanelS4L_->intervalText(), PanelS4L_->count()),
        target);
    input.identifierNames = context_.identifierNames();
    // N is read again from the spin box for the pattern identifiers.
    input.patternIdentifierRow = PanelS4L_->count();
    return input;
}

void GradationPage::drawScreen(Canvas& canvas, QSize box) {
    RowSheetInput input = sheetInput(SheetTarget::Screen);
    input.clearScreen = true;
    drawRowSheet(canvas, SheetScale(box.width(), box.height()), input);
}

QSize GradationPage::screenBoxSize(QSize panel) const {
    return PanelS4R_->boxSize(panel);
}

void GradationPage::drawScreenImage(Canvas& canvas, QSize box) {
    PanelS4R_->drawAsOnScreen(canvas, box,
                              [this](Canvas& target, QSize size) { drawScreen(target, size); });
}

QImage GradationPage::renderScreenImage(QSize panel) {
    const QSize box = screenBoxSize(panel);
    ImageCanvas image(box);
    drawScreenImage(image.canvas(), box);
    return image.finish();
}

void GradationPage::PrintGradation() {
    PlainPrintJob job(context_);
    Printer& printer = context_.printer();
    drawRowSheet(job.canvas(), SheetScale(printer.PageWidth(), printer.PageHeight()),
                 sheetInput(SheetTarget::Paper));
    job.finish();
}

}  // namespace vex
