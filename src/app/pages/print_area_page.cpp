#include "app/pages/print_area_page.h"

#include <QLabel>

#include "app/pages/print_area.h"
#include "colour_proof/proof_canvas.h"
#include "platform/app_context.h"
#include "widgets/paint_box.h"

namespace vex {

PrintAreaPage::PrintAreaPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      paintBox_(new PaintBox(QStringLiteral("PaintBox2"), context.dialogs(), this)),
      proofNote_(new QLabel(this)) {
    setObjectName(QStringLiteral("TabSheet2"));
    proofNote_->setObjectName(QStringLiteral("LproofNote"));
    proofNote_->setWordWrap(true);
    proofNote_->setTextFormat(Qt::PlainText);
    proofNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    proofNote_->hide();
    paintBox_->setGeometry(10, 10, 300, 300);
    // The paint event (and a click) sizes the box afresh before drawing: the
    // printer, its paper or orientation may have changed since.
    paintBox_->drawThrough = [this](Canvas& screen, const std::function<void(Canvas&)>& draw) {
        drawThroughProof(context_, screen, draw);
    };
    paintBox_->onPaint = [this](Canvas& canvas) {
        showProofNote(proofSummary(context_));
        SizePrintAreaBox();
        drawPrintAreaScreen(context_, canvas, paintBox_->size());
    };
}

void PrintAreaPage::SizePrintAreaBox() {
    const QSize size = printAreaBoxSizeFor(context_, this->size());
    // The box keeps its place 10 pixels from the page's corner.
    if (paintBox_->size() != size) paintBox_->setGeometry(10, 10, size.width(), size.height());
    placeProofNote();
}

void PrintAreaPage::showProofNote(const QString& note) {
    if (note == proofNote_->text() && proofNote_->isHidden() == note.isEmpty()) return;
    proofNote_->setText(note);
    proofNote_->setVisible(!note.isEmpty());
    placeProofNote();
}

void PrintAreaPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeProofNote();
}

void PrintAreaPage::placeProofNote() {
    if (proofNote_->isHidden()) return;
    // Beside the paper where a line of some length fits, else below it.
    constexpr int kGap = 10;
    constexpr int kLeastWidth = 200;
    const QRect paper = paintBox_->geometry();
    QRect place(paper.right() + 1 + kGap, paper.top(), width() - paper.right() - 1 - 2 * kGap, 0);
    if (place.width() < kLeastWidth) place = QRect(paper.left(), paper.bottom() + 1 + kGap, width() - paper.left() - kGap, 0);
    place.setHeight(proofNote_->heightForWidth(place.width()));
    proofNote_->setGeometry(place);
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
