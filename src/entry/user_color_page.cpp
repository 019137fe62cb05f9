#include "entry/user_color_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

#include "entry/color_list_panel.h"
#include "entry/page_box_panel.h"
#include "entry/user_color_drawing.h"
#include "platform/app_context.h"
#include "sheets/user_color_rows.h"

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

void SpecifiedColorPage::paintScreen(Canvas& canvas, QSize box) {
    try {
        drawSpecifiedColorScreen(context_, canvas, box, PanelS5L_->items());
    } catch (const NotAnIntegerError&) {
        // The sheet is repainted whenever the system asks; the bad item is
        // reported once, until the list changes.
        if (PanelS5L_->listVersion() == reportedVersion_) return;
        reportedVersion_ = PanelS5L_->listVersion();
        throw;
    }
}

void SpecifiedColorPage::PrintSpecifiedColors() {
    printSpecifiedColors(context_, PanelS5L_->items());
}

}  // namespace vex
