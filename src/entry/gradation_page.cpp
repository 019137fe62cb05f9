#include "entry/gradation_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

#include "app/print_job.h"
#include "colors/hex_color_text.h"
#include "entry/gradation_controls.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "sheets/drawing_state.h"
#include "sheets/landscape_scope.h"
#include "sheets/page_box.h"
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
      PanelS4R_(new QWidget),
      PaintBox3_(new PaintBox(QStringLiteral("PaintBox3"), context.dialogs(), PanelS4R_)) {
    setObjectName(QStringLiteral("TabSheet4"));
    Splitter2_->setObjectName(QStringLiteral("Splitter2"));
    Splitter2_->setHandleWidth(6);
    Splitter2_->setChildrenCollapsible(false);
    PanelS4R_->setObjectName(QStringLiteral("PanelS4R"));
    PanelS4R_->setProperty("helpContext", 163);
    Splitter2_->addWidget(PanelS4L_);
    Splitter2_->addWidget(PanelS4R_);
    Splitter2_->setStretchFactor(0, 0);
    Splitter2_->setStretchFactor(1, 1);
    Splitter2_->setSizes({257, 10000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter2_);

    PanelS4R_->installEventFilter(this);
    PaintBox3_->onPaint = [this](Canvas& canvas) { paintScreen(canvas); };
    connect(PanelS4L_->SBdisp(), &QAbstractButton::clicked, this, [this] { PaintBox3Paint(); });
}

QRect GradationPage::fittedBox(QSize panel) const {
    Printer& printer = context_.printer();
    LandscapeScope landscape(printer);
    return fitPageBox(panel, printer.PageWidth(), printer.PageHeight());
}

void GradationPage::fitBox() {
    const QRect box = fittedBox(PanelS4R_->size());
    if (box != PaintBox3_->geometry()) PaintBox3_->setGeometry(box);
}

void GradationPage::refitQuietly() {
    try {
        fitBox();
    } catch (...) {
        // The printer cannot tell its page now; the next drawing meets the
        // same failure and reports it.
    }
}

bool GradationPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PanelS4R_ && event->type() == QEvent::Resize) refitQuietly();
    return QWidget::eventFilter(watched, event);
}

void GradationPage::PaintBox3Paint() {
    fitBox();
    PaintBox3_->paintNow();
}

RowSheetInput GradationPage::sheetInput(SheetTarget target) const {
    const Printer& printer = context_.printer();
    RowSheetInput input;
    input.header = readHeaderFacts(QStringLiteral("色見本　"), printer, context_.screen(),
                                   printerResolution(printer, 1));
    const int count = PanelS4L_->count();
    input.rows = gradationRowColors(
        readGradationValues(PanelS4L_->startText(), PanelS4L_->intervalText(), count), target);
    input.identifierNames = context_.identifierNames();
    input.patternIdentifierRow = PanelS4L_->count();
    return input;
}

void GradationPage::paintScreen(Canvas& canvas) {
    Printer& printer = context_.printer();
    LandscapeScope landscape(printer);
    const QRect fitted = fitPageBox(PanelS4R_->size(), printer.PageWidth(), printer.PageHeight());
    if (fitted != PaintBox3_->geometry()) {
        // The page changed shape since the box was last fitted. A widget
        // may not be resized inside its paint event: refit right after it,
        // which draws the box again at its new size.
        QMetaObject::invokeMethod(
            this, [this] { refitQuietly(); }, Qt::QueuedConnection);
    }
    drawScreen(canvas, PaintBox3_->size());
}

void GradationPage::drawScreen(Canvas& canvas, QSize box) {
    clearScreenBox(canvas, box.width(), box.height());
    RowSheetInput input = sheetInput(SheetTarget::Screen);
    input.clearScreen = true;
    drawRowSheet(canvas, SheetScale(box.width(), box.height()), input);
}

QImage GradationPage::renderScreenImage(QSize panel) {
    Printer& printer = context_.printer();
    LandscapeScope landscape(printer);
    const QRect box = fitPageBox(panel, printer.PageWidth(), printer.PageHeight());
    ImageCanvas image(box.size());
    drawScreen(image.canvas(), box.size());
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
