#include "device/device_info_page.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "platform/app_context.h"
#include "platform/error.h"
#include "platform/printer.h"

namespace vex {

int leftPanelWidth(int clientWidth, int splitterWidth) { return (clientWidth - splitterWidth) / 2; }

DeviceInfoPage::DeviceInfoPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      Splitter1_(new QSplitter(Qt::Horizontal, this)),
      PanelL_(new QWidget),
      PanelR_(new QWidget) {
    setObjectName(QStringLiteral("TabSheet3"));
    Splitter1_->setObjectName(QStringLiteral("Splitter1"));
    PanelL_->setObjectName(QStringLiteral("PanelL"));
    PanelR_->setObjectName(QStringLiteral("PanelR"));
    Splitter1_->setHandleWidth(3);
    Splitter1_->setChildrenCollapsible(false);
    Splitter1_->addWidget(PanelL_);
    Splitter1_->addWidget(PanelR_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1_);
}

void DeviceInfoPage::ShowDeviceInfo() {
    if (QWidget* window = this->window()) {
        window->setWindowTitle(QStringLiteral("Vexmira [%1]").arg(context_.printer().PrinterName()));
    }
}

void DeviceInfoPage::PrintDeviceInfo() { throwNotAvailable(QStringLiteral("情報の印刷")); }

int DeviceInfoPage::splitterWidth() const { return Splitter1_->handleWidth(); }

void DeviceInfoPage::setLeftPanelWidth(int width) {
    const int total = Splitter1_->width() - Splitter1_->handleWidth();
    Splitter1_->setSizes({width, std::max(0, total - width)});
    PanelL_->setMinimumWidth(0);
}

}  // namespace vex
