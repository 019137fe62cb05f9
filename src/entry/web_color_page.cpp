#include "entry/web_color_page.h"

#include "platform/app_context.h"
#include "platform/error.h"

namespace vex {

WebColorPage::WebColorPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("TabSheet7"));
}

void WebColorPage::PrintWebColors() { throwNotAvailable(QStringLiteral("web色見本の印刷")); }

void WebColorPage::FillWebColorList(int /*kind*/) {}

}  // namespace vex
