#include "entry/specified_color_page.h"

#include "platform/app_context.h"
#include "platform/error.h"

namespace vex {

SpecifiedColorPage::SpecifiedColorPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("TabSheet5"));
}

void SpecifiedColorPage::PrintSpecifiedColors() { throwNotAvailable(QStringLiteral("指定色の印刷")); }

}  // namespace vex
