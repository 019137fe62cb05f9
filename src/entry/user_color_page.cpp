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
      splitter_(new QSplitter(Qt::Horizontal, this)),
      colorList_(new ColorListPanel(context)),
      sheetPanel_(new PageBoxPanel(QStringLiteral("PanelS5R"), QStringLiteral("PaintBox4"),
                                   context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet5"));
    splitter_->setObjectName(QStringLiteral("Splitter3"));
    splitter_->setHandleWidth(6);
    splitter_->setChildrenCollapsible(false);
    sheetPanel_->setProperty("helpContext", 265);
    splitter_->addWidget(colorList_);
    splitter_->addWidget(sheetPanel_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({201, 10000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    sheetPanel_->drawSheet = [this](Canvas& canvas, QSize box) { paintScreen(canvas, box); };
    colorList_->drawSheet = [this] { paintSpecifiedColors(); };
    connect(colorList_->showButton(), &QToolButton::clicked, this,
            [this] { paintSpecifiedColors(); });
}

QWidget* SpecifiedColorPage::sheetPanel() const {
    return sheetPanel_;
}

PaintBox* SpecifiedColorPage::paintBox() const {
    return sheetPanel_->paintBox();
}

void SpecifiedColorPage::paintSpecifiedColors() {
    sheetPanel_->paintNow();
}

void SpecifiedColorPage::paintScreen(Canvas& canvas, QSize box) {
    try {
        drawSpecifiedColorScreen(context_, canvas, box, colorList_->items());
    } catch (const NotAnIntegerError&) {
        // The sheet is repainted whenever the system asks; the bad item is
        // reported once, until the list changes.
        if (colorList_->listVersion() == reportedVersion_) return;
        reportedVersion_ = colorList_->listVersion();
        throw;
    }
}

void SpecifiedColorPage::PrintSpecifiedColors() {
    printSpecifiedColors(context_, colorList_->items());
}

}  // namespace vex
