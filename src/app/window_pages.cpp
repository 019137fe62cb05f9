/*
 * Keeps one constant table row per tab, so that the window can make, prepare and print a page
 * without knowing its class. makeWindowPage only builds the page and sets its hint and help
 * context. Preparing and printing are left to the caller, which must pass those functions the
 * widget made from the same row, because they cast it to that row's class without a check.
 */
#include "app/window_pages.h"

#include "app/hints.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "device/device_info_page.h"
#include "entry/gradation_page.h"
#include "entry/user_color_page.h"
#include "entry/web_color_page.h"

namespace vex {

namespace {

template <typename Page>
QWidget* make(AppContext& context) {
    return new Page(context);
}

void nothingToPrepare(QWidget*, int) {}

// Rows must stand in PageTab order: WebColorsTab is 3, so its row is the fourth. A page without
// start-up work names nothingToPrepare, which spares callers a null test.
const WindowPage pages[PageTabCount] = {
    {QStringLiteral("色見本の表示"),
     QStringLiteral("色見本を表示します。印刷時は用紙を横に設定し、用紙に収まる大きさに"
                    "調整します。"),
     27, make<ColorSamplePage>, nothingToPrepare,
     [](QWidget* page) { static_cast<ColorSamplePage*>(page)->PrintColorSamples(); }},
    {QStringLiteral("階調見本の表示"), QString(), 163, make<GradationPage>, nothingToPrepare,
     [](QWidget* page) { static_cast<GradationPage*>(page)->PrintGradation(); }},
    {QStringLiteral("指定色の表示"), QString(), 265, make<SpecifiedColorPage>, nothingToPrepare,
     [](QWidget* page) { static_cast<SpecifiedColorPage*>(page)->PrintSpecifiedColors(); }},
    {QStringLiteral("Web色の表示"), QString(), 0, make<WebColorPage>,
     [](QWidget* page, int) { static_cast<WebColorPage*>(page)->FillWebColorList(1); },
     [](QWidget* page) { static_cast<WebColorPage*>(page)->PrintWebColors(); }},
    {QStringLiteral("印刷範囲の表示"),
     QStringLiteral("印刷範囲を表示します。表示は長方形と対角線です。"), 61, make<PrintAreaPage>,
     [](QWidget* page, int) { static_cast<PrintAreaPage*>(page)->SizePrintAreaBox(); },
     [](QWidget* page) { static_cast<PrintAreaPage*>(page)->PrintPrintArea(); }},
    {QStringLiteral("画面とプリンターの情報"), QStringLiteral("画面とﾌﾟﾘﾝﾀの情報を表示します。"),
     10004, make<DeviceInfoPage>,
     [](QWidget* widget, int windowWidth) {
         auto* page = static_cast<DeviceInfoPage*>(widget);
         page->ShowDeviceInfo();
         page->setLeftPanelWidth(leftPanelWidth(windowWidth, page->splitterWidth()));
     },
     [](QWidget* page) { static_cast<DeviceInfoPage*>(page)->PrintDeviceInfo(); }},
};

}  // namespace

// The index is not checked, so `tab` must be 0 to 5; PageTabCount itself lies past the end.
const WindowPage& windowPage(int tab) {
    return pages[tab];
}

QWidget* makeWindowPage(int tab, AppContext& context) {
    const WindowPage& row = windowPage(tab);
    QWidget* page = row.make(context);
    if (!row.hint.isEmpty()) setWidgetHint(page, row.hint, false);
    if (row.helpContext != 0) setHelpContext(page, row.helpContext);
    return page;
}

}  // namespace vex
