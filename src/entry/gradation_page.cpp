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
      splitter_(new QSplitter(Qt::Horizontal, this)),
      controls_(new GradationControls),
      sheetPanel_(new PageBoxPanel(QStringLiteral("PanelS4R"), QStringLiteral("PaintBox3"),
                                   context.printer(), context.dialogs())) {
    setObjectName(QStringLiteral("TabSheet4"));
    splitter_->setObjectName(QStringLiteral("Splitter2"));
    splitter_->setHandleWidth(6);
    splitter_->setChildrenCollapsible(false);
    sheetPanel_->setProperty("helpContext", 163);
    splitter_->addWidget(controls_);
    splitter_->addWidget(sheetPanel_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({257, 10000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    sheetPanel_->drawSheet = [this](Canvas& canvas, QSize box) {
        drawGradationScreen(context_, canvas, box, inputs());
    };
    connect(controls_->showButton(), &QToolButton::clicked, this, [this] { paintGradation(); });
}

QWidget* GradationPage::sheetPanel() const {
    return sheetPanel_;
}

PaintBox* GradationPage::paintBox() const {
    return sheetPanel_->paintBox();
}

GradationInputs GradationPage::inputs() const {
    return GradationInputs{controls_->startText(), controls_->intervalText(), controls_->count()};
}

void GradationPage::paintGradation() {
    sheetPanel_->paintNow();
}

void GradationPage::PrintGradation() {
    printGradation(context_, inputs());
}

}  // namespace vex
