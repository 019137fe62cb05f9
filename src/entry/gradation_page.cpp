#include "entry/gradation_page.h"

#include "platform/app_context.h"
#include "platform/error.h"

namespace vex {

GradationPage::GradationPage(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("TabSheet4"));
}

void GradationPage::PaintBox3Paint() {}

void GradationPage::PrintGradation() { throwNotAvailable(QStringLiteral("階調見本の印刷")); }

}  // namespace vex
