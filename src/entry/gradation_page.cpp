#include "entry/gradation_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>

#include "entry/gradation_controls.h"
#include "entry/page_box_panel.h"
#include "platform/app_context.h"

namespace vex {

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

    PanelS4R_->drawSheet = [this](Canvas& canvas, QSize box) {
        drawGradationScreen(context_, canvas, box, inputs());
    };
    connect(PanelS4L_->SBdisp(), &QToolButton::clicked, this, [this] { PaintBox3Paint(); });
}

QWidget* GradationPage::sheetPanel() const {
    return PanelS4R_;
}

PaintBox* GradationPage::paintBox() const {
    return PanelS4R_->paintBox();
}

GradationInputs GradationPage::inputs() const {
    return GradationInputs{PanelS4L_->startText(), PanelS4L_->intervalText(), PanelS4L_->count()};
}

void GradationPage::PaintBox3Paint() {
    PanelS4R_->paintNow();
}

void GradationPage::PrintGradation() {
    printGradation(context_, inputs());
}

}  // namespace vex
