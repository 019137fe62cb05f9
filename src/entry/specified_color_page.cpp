/*
 * Lays out the specified-colour page and draws its colour list as a row sheet on the screen, into
 * an image or on the printer. The three routes meet in drawSheet, which reads the list afresh,
 * draws the rows above a bad item and only then throws NotAnIntegerError. They differ in how that
 * error surfaces: the screen route lets it through once for each list version, the image route
 * every time, and the print route after the job has finished.
 */
#include "entry/specified_color_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

#include "app/print_job.h"
#include "entry/color_list_panel.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"
#include "platform/painter_canvas.h"
#include "platform/printer.h"
#include "sheets/row_sheet.h"
#include "sheets/sheet_scale.h"
#include "sheets/specified_rows.h"
#include "widgets/paint_box.h"

namespace vex {

SpecifiedColorPage::SpecifiedColorPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      Splitter3_(new QSplitter(Qt::Horizontal, this)),
      PanelS5L_(new ColorListPanel(context)),
      PanelS5R_(new PageBoxPanel(QStringLiteral("PanelS5R"), QStringLiteral("PaintBox4"),
                                 context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet5"));
    Splitter3_->setObjectName(QStringLiteral("Splitter3"));
    Splitter3_->setHandleWidth(6);
    Splitter3_->setChildrenCollapsible(false);
    PanelS5R_->setProperty("helpContext", 265);
    Splitter3_->addWidget(PanelS5L_);
    Splitter3_->addWidget(PanelS5R_);
    Splitter3_->setStretchFactor(0, 0);
    Splitter3_->setStretchFactor(1, 1);
    Splitter3_->setSizes({201, 10000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter3_);

    // The two hooks share a name but run in opposite directions: the sheet panel's draws during a
    // paint, the list panel's asks for a new paint.
    PanelS5R_->drawSheet = [this](Canvas& canvas, QSize box) { paintScreen(canvas, box); };
    PanelS5L_->drawSheet = [this] { PaintBox4Paint(); };
    connect(PanelS5L_->SBcolorset(), &QToolButton::clicked, this, [this] { PaintBox4Paint(); });
}

QWidget* SpecifiedColorPage::sheetPanel() const {
    return PanelS5R_;
}

PaintBox* SpecifiedColorPage::paintBox() const {
    return PanelS5R_->paintBox();
}

void SpecifiedColorPage::PaintBox4Paint() {
    PanelS5R_->paintNow();
}

// The printer must already be in landscape, since the header facts and the resolution are read
// from it here.
void SpecifiedColorPage::drawSheet(Canvas& canvas, int width, int height, bool screen) {
    const Printer& printer = context_.printer();
    const QStringList items = PanelS5L_->items();
    RowSheetInput input;
    input.header = readHeaderFacts(QStringLiteral("色見本　"), printer, context_.screen(),
                                   printerResolution(printer, 1));
    input.clearScreen = screen;
    SpecifiedRows rows = readSpecifiedRows(items);
    // Only the row list is moved out, so badText can still be tested after the drawing.
    input.rows = std::move(rows.rows);
    input.stopped = rows.badText.has_value();
    input.identifierNames = context_.identifierNames();
    // The cap of 16,777,216 keeps the cast in range and also 100 × N + 200, which is then at most
    // 1,677,721,800, within int.
    input.patternIdentifierRow = static_cast<int>(std::min<qsizetype>(items.size(), 1 << 24));
    drawRowSheet(canvas, SheetScale(width, height), input);
    if (rows.badText) throw NotAnIntegerError(notAnIntegerMessage(*rows.badText));
}

void SpecifiedColorPage::paintScreen(Canvas& canvas, QSize box) {
    try {
        drawSheet(canvas, box.width(), box.height(), true);
    } catch (const NotAnIntegerError&) {
        // The sheet is repainted whenever the system asks; the bad item is
        // reported once, until the list changes.
        if (PanelS5L_->listVersion() == reportedVersion_) return;
        // Recorded before the rethrow, so a repaint that comes while the error is being shown
        // stays quiet.
        reportedVersion_ = PanelS5L_->listVersion();
        throw;
    }
}

QSize SpecifiedColorPage::screenBoxSize(QSize panel) const {
    return PanelS5R_->boxSize(panel);
}

// Goes to drawSheet without passing paintScreen, so reportedVersion_ is neither read nor changed
// here.
void SpecifiedColorPage::drawScreenImage(Canvas& canvas, QSize box) {
    PanelS5R_->drawAsOnScreen(canvas, box, [this](Canvas& target, QSize size) {
        drawSheet(target, size.width(), size.height(), true);
    });
}

// A bad item throws before finish(), so the caller then gets the error and no image.
QImage SpecifiedColorPage::renderScreenImage(QSize panel) {
    const QSize box = screenBoxSize(panel);
    ImageCanvas image(box);
    drawScreenImage(image.canvas(), box);
    return image.finish();
}

void SpecifiedColorPage::PrintSpecifiedColors() {
    std::exception_ptr badItem;
    {
        PlainPrintJob job(context_);
        Printer& printer = context_.printer();
        try {
            drawSheet(job.canvas(), printer.PageWidth(), printer.PageHeight(), false);
        } catch (const NotAnIntegerError&) {
            // Only this error is held back; another exception leaves the block at once, without
            // finish().
            badItem = std::current_exception();
        }
        job.finish();
    }
    // Reported once the page is out and the orientation is back.
    if (badItem) std::rethrow_exception(badItem);
}

}  // namespace vex
