#include "entry/page_box_panel.h"

#include "platform/printer.h"
#include "sheets/landscape_scope.h"
#include "sheets/page_box.h"
#include "widgets/paint_box.h"

namespace vex {

QSize landscapePageBoxSize(Printer& printer, QSize panel) {
    LandscapeScope landscape(printer);
    return fitPageBox(panel, printer.PageWidth(), printer.PageHeight()).size();
}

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
    if (drawSheet) drawSheet(canvas, box_->size());
}

}  // namespace vex
