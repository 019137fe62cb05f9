// The information page's two halves: the screen's controls on the left,
// the printer's on the right, each at its place in its body panel.
#include "device/device_info_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "device/info_page_controls.h"
#include "device/printer_status_group.h"
#include "widgets/click_filter.h"

namespace vex {

using namespace info_page;

// makeHalf supplies the panel and hands back its body and title through the last two arguments;
// the builder then places the controls in the body. The ones that change later are kept in
// members. ShowDeviceInfo uses those members without a null check, so the constructor has to build
// both halves before the page can be shown.
QWidget* DeviceInfoPage::buildScreenHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelL", "PanelLT", QStringLiteral("画面"), 10005, "PanelLB",
                             kScreenHelp, body, title);
    BodyBuilder b(body, kScreenHelp);
    b.label("Label3", QStringLiteral("解像度(ピクセル)"), {8, 9});
    screenResolution_ = b.edit("ESpixels", {112, 6, 121, 20});
    // Created empty: ShowDeviceInfo sets the text and then calls adjustSize, since the label's
    // width depends on it.
    screenScale_ = b.label("LSscale", QString(), {240, 9}, QStringLiteral("画面の拡大率です。"));
    b.label("Label7", QStringLiteral("幅(ピクセル)"), {8, 38});
    // By the hint's formula, 1920 pixels at a resolution of 96 are 1920 / 96 * 25.4 = 508 mm.
    screenWidth_ =
        b.edit("ESwidth", {112, 35, 57, 20}, QStringLiteral("幅/解像度*25.4=mm　となります。"));
    b.label("Label8", QStringLiteral("高さ(ピクセル)"), {8, 62});
    screenHeight_ =
        b.edit("ESheight", {112, 59, 57, 20}, QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LSprofileCaption", QStringLiteral("色プロファイル"), {8, 86});
    screenProfile_ = b.edit("ESprofile", {112, 83, 265, 20},
                            QStringLiteral("デスクトップが画面に設定している色プロファイルです。"));
    // For display only: values() does not read this field, so the profile does not reach the
    // information file.
    screenProfile_->setReadOnly(true);
    b.label("Label6", QStringLiteral("アイコンのフォント"), {8, 148});
    iconFont_ = b.edit("ESicon", {112, 145, 265, 20});
    QLabel* screenSampleLabel = b.label("Label9", QStringLiteral("フォント見本"), {8, 198},
                                        QStringLiteral("クリックするとMSPゴシックになります。"));
    screenFontSample_ = b.edit("ESfontD", {112, 192, 265, 24},
                               QStringLiteral("下のﾌｫﾝﾄをｸﾘｯｸするとﾌｫﾝﾄ見本が表示されます。"));
    // The starting font. A click in the list below changes the face through onScreenFontClicked,
    // and a click on the sample's label sets sampleFace() again.
    screenFontSample_->setFont(sampleFont());
    b.label("Label1", QStringLiteral("フォント"), {8, 224});
    screenFontCount_ =
        b.label("LSFontNo", QString(), {8, 240}, QStringLiteral("表示できるﾌｫﾝﾄの数です。"));
    // The list reaches down to 228 + 340 = 568, which is why the proof rows start just below that,
    // at 576.
    screenFonts_ = b.list("LBscreen", {112, 228, 265, 340},
                          QStringLiteral("ｸﾘｯｸすると｢ﾌｫﾝﾄ見本｣のﾌｫﾝﾄが変わります。"));
    // Below the fonts, beside the printer's status: the printer profile the
    // proof view shows the sheets with on this screen, and where it came
    // from. Here the rows make the page no taller than the printer half
    // already is.
    b.label("LSproof", QStringLiteral("色校正"), {8, 580});
    // This text can take several lines (profile, settings and a screen note), so showProofProfile
    // fits the field to it at each refill.
    proofProfile_ = b.wrappedField("ESproof", {112, 576, 265, 20},
                                   QStringLiteral("色校正の表示に使っているプリンタのプロファイルです。"));
    // Kept in a member, unlike the other captions, because showProofProfile moves it along with
    // the field beside it.
    proofOriginCaption_ = b.label("LSproofFrom", QStringLiteral("入手元"), {8, 604});
    // The position follows the rule in showProofProfile: a field at 576 that is 20 high has its
    // bottom at 595, and 5 more gives 600, with the caption 4 lower at 604. Change the numbers in
    // both places, or the rows jump at the first refill.
    proofOrigin_ = b.wrappedField("ESproofFrom", {112, 600, 265, 20},
                                  QStringLiteral("色校正のプロファイルをどこから得たかです。"));

    // Measured after the last control is placed; a control added below this line would not count
    // towards the minimum, and a small window could cut it off instead of scrolling to it.
    body->setMinimumSize(controlsExtent(body));
    // A click on the title or on the body refills the whole page, which replaces text typed into
    // the refilled fields.
    onClick(title, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(body, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(screenSampleLabel, [this] { guarded([this] { onScreenSampleLabelClicked(); }); });
    // The signal also comes when a selection is cleared, so the handler checks that the current
    // item is really selected before it takes its font.
    connect(screenFonts_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { onScreenFontClicked(); }); });
    return half;
}

// Built in the same way as the screen half, with the printer's help text and a status group at the
// bottom whose height can change later.
QWidget* DeviceInfoPage::buildPrinterHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelR", "PanelRT", QStringLiteral("プリンター"), 10006, "PanelRB",
                             kPrinterHelp, body, title);
    BodyBuilder b(body, kPrinterHelp);
    b.label("LPpixels", QStringLiteral("解像度(ピクセル)"), {8, 12});
    // Holds two numbers, such as "600 x 600", because the horizontal and vertical resolutions are
    // read separately; the screen's field holds one.
    printerResolution_ = b.edit("EPpixels", {144, 8, 121, 20});
    // Whether the printer's jobs print in colour: shown, not chosen here
    // (the printer setup dialog chooses it).
    b.label("LPcolor", QStringLiteral("カラー"), {273, 12});
    printerColor_ = b.edit("EPcolor", {326, 8, 83, 20});
    printerColor_->setReadOnly(true);
    b.label("LPwidth", QStringLiteral("印刷範囲幅(ビクセル)"), {8, 36});
    // For example, 4800 dots at 600 per inch are 4800 / 600 * 25.4 = 203.2 mm.
    printableWidth_ = b.edit("EPwidth", {144, 32, 83, 20},
                             QStringLiteral("印刷範囲/解像度*25.4=mm　となります。"));
    b.label("LPheight", QStringLiteral("高さ(ビクセル)"), {247, 36});
    printableHeight_ =
        b.edit("EPheight", {326, 32, 83, 20}, QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LPpaperwidth", QStringLiteral("用紙幅(ビクセル)"), {8, 60});
    paperWidth_ = b.edit("EPpaperwidth", {144, 56, 83, 20},
                         QStringLiteral("用紙幅/解像度*25.4=mm　となります。"));
    b.label("LPpaperheight", QStringLiteral("高さ(ビクセル)"), {247, 60});
    paperHeight_ = b.edit("EPpaperheight", {326, 56, 83, 20},
                          QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LPyohakuX", QStringLiteral("余白左(ビクセル)"), {8, 84});
    // Only the left and top margins are shown; the others follow from the fields above. With paper
    // 4960 wide, a printable width of 4800 and 80 on the left, 80 remain on the right.
    marginLeft_ = b.edit("EPyohakuL", {144, 80, 83, 20},
                         QStringLiteral("余白左/解像度*25.4=mm　となります。"));
    b.label("LPyohakuT", QStringLiteral("上(ビクセル)"), {247, 84});
    marginTop_ =
        b.edit("EPyohakuY", {326, 80, 83, 20}, QStringLiteral("上/解像度*25.4=mm　となります。"));
    b.label("LPpaper", QStringLiteral("用紙(mm)"), {8, 108});
    paperSize_ = b.edit("EPpaper", {144, 104, 161, 20});
    b.label("LPname", QStringLiteral("用紙名"), {8, 132});
    paperNames_ = b.combo("Eppapername", {144, 131, 265, 20});
    b.label("LPCname", QStringLiteral("接続プリンター"), {8, 164});
    // No handler is connected to this box, so a choice made here does not reach the printer.
    // ShowDeviceInfo fills it only while it is empty; later changes to the list come through
    // refreshPrinterNames.
    printerNames_ = b.combo("CBPname", {144, 160, 265, 20},
                            QStringLiteral("接続ﾌﾟﾘﾝﾀを変更しても、ﾌﾟﾘﾝﾀの設定は変更されません。"));
    QLabel* printerSampleLabel = b.label("LPfontD", QStringLiteral("フォント見本"), {8, 198},
                                         QStringLiteral("ｸﾘｯｸするとMSPｺﾞｼｯｸになります。"));
    printerFontSample_ = b.edit("EPfontD", {144, 192, 265, 24},
                                QStringLiteral("下のﾌｫﾝﾄをｸﾘｯｸするとﾌｫﾝﾄ見本が表示されます。"));
    printerFontSample_->setFont(sampleFont());
    b.label("LPfonts", QStringLiteral("フォント"), {8, 224});
    printerFontCount_ =
        b.label("LPFontNo", QString(), {8, 240}, QStringLiteral("表示できるﾌｫﾝﾄの数です。"));
    printerFonts_ = b.list("LBprinter", {144, 228, 265, 340},
                           QStringLiteral("ｸﾘｯｸすると｢ﾌｫﾝﾄ見本｣のﾌｫﾝﾄが変わります。"));
    // Below the fonts, as wide as the controls above: the printer's state
    // and supplies. The panel grows with the group, and the page scrolls.
    statusGroup_ = new PrinterStatusGroup(context_, 401, body);
    // Eight below the font list, which ends at 228 + 340 = 568.
    statusGroup_->move(8, 576);
    // The body is measured again whenever the group reports a new size, or its lower part could
    // not be scrolled to. The pointer is captured by copy because the local variable is gone by
    // the time the handler runs.
    statusGroup_->setResizedHandler([body] { body->setMinimumSize(controlsExtent(body)); });

    // The first measurement, with the group at its initial size; the handler above covers only
    // later changes.
    body->setMinimumSize(controlsExtent(body));
    onClick(title, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(body, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(printerSampleLabel, [this] { guarded([this] { onPrinterSampleLabelClicked(); }); });
    // Connected while the list is still empty; the handler copes with there being no current item.
    connect(printerFonts_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { onPrinterFontClicked(); }); });
    return half;
}

}  // namespace vex
