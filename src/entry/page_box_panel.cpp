#include "entry/page_box_panel.h"

#include "platform/printer.h"
#include "sheets/drawing_state.h"
#include "sheets/landscape_scope.h"
#include "sheets/page_box.h"
#include "widgets/paint_box.h"

namespace vex {

PageBoxPanel::PageBoxPanel(const QString& panelName, const QString& boxName, Printer& printer,
                           Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), printer_(printer), box_(new PaintBox(boxName, dialogs, this)) {
    setObjectName(panelName);
    box_->onPaint = [this](Canvas& canvas) { paintScreen(canvas); };
}

void PageBoxPanel::fit() {
    LandscapeScope landscape(printer_);
    const QRect box = fitPageBox(size(), printer_.PageWidth(), printer_.PageHeight());
    if (box != box_->geometry()) box_->setGeometry(box);
}

void PageBoxPanel::refitQuietly() {
    try {
        fit();
    } catch (...) {
        // The printer cannot tell its page now; the next drawing meets the
        // same failure and reports it.
    }
}

void PageBoxPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refitQuietly();
}

void PageBoxPanel::paintNow() {
    fit();
    box_->paintNow();
}

void PageBoxPanel::paintScreen(Canvas& canvas) {
    LandscapeScope landscape(printer_);
    if (fitPageBox(size(), printer_.PageWidth(), printer_.PageHeight()) != box_->geometry()) {
        // The page changed shape since the box was last fitted. A widget
        // may not be resized inside its paint event: refit right after it,
        // which draws the box again at its new size.
        QMetaObject::invokeMethod(
            this, [this] { refitQuietly(); }, Qt::QueuedConnection);
    }
    clearScreenBox(canvas, box_->width(), box_->height());
    if (drawSheet) drawSheet(canvas, box_->size());
}

QSize PageBoxPanel::boxSize(QSize panel) const {
    LandscapeScope landscape(printer_);
    return fitPageBox(panel, printer_.PageWidth(), printer_.PageHeight()).size();
}

void PageBoxPanel::drawAsOnScreen(Canvas& canvas, QSize box,
                                  const std::function<void(Canvas&, QSize)>& draw) const {
    LandscapeScope landscape(printer_);
    clearScreenBox(canvas, box.width(), box.height());
    draw(canvas, box);
}

}  // namespace vex
