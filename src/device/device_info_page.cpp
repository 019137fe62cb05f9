#include "device/device_info_page.h"

#include <QCollator>
#include <QComboBox>
#include <QSignalBlocker>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "colour_proof/printer_profile_source.h"
#include "device/printer_geometry.h"
#include "device/printer_status_group.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "files/file_replace.h"
#include "platform/icc_description.h"
#include "platform/locale_format.h"
#include "platform/print_option_names.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "files/program_folders.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "files/text_file.h"
#include "platform/shown_text.h"
#include "platform/text_printer.h"
#include "widgets/click_filter.h"
#include "widgets/text_sized_label.h"

namespace vex {

namespace {

constexpr int kScreenHelp = 60;
constexpr int kPrinterHelp = 61;
constexpr int kFontListItemHeight = 12;
constexpr int kSampleFontPixels = 16;

// The status-bar hint of a control; these hints have no tool-tip part.
void setHint(QWidget* widget, const QString& hint) {
    widget->setStatusTip(hint);
}

// Help context numbers are kept on the objects, as the main window does.
void setHelpContext(QObject* object, int context) {
    object->setProperty("helpContext", context);
}

QString sampleFace() {
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QFont sampleFont() {
    QFont font(sampleFace());
    font.setPixelSize(kSampleFontPixels);
    return font;
}

// Places the controls of one body panel at their design positions.
class BodyBuilder {
  public:
    BodyBuilder(QWidget* body, int helpContext) : body_(body), helpContext_(helpContext) {}

    QLabel* label(const char* name, const QString& text, QPoint at,
                  const QString& hint = QString()) {
        auto* label = new TextSizedLabel(text, body_);
        label->setObjectName(QString::fromLatin1(name));
        label->move(at);
        if (!hint.isEmpty()) setHint(label, hint);
        return label;
    }
    QLineEdit* edit(const char* name, const QRect& place, const QString& hint = QString()) {
        return field(new QLineEdit(body_), name, place, hint);
    }
    QComboBox* combo(const char* name, const QRect& place, const QString& hint = QString()) {
        auto* box = new QComboBox(body_);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        return field(box, name, place, hint);
    }
    QListWidget* list(const char* name, const QRect& place, const QString& hint) {
        auto* list = new QListWidget(body_);
        list->setUniformItemSizes(true);
        return field(list, name, place, hint);
    }

  private:
    template <typename W>
    W* field(W* widget, const char* name, const QRect& place, const QString& hint) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(place);
        setHelpContext(widget, helpContext_);
        if (!hint.isEmpty()) setHint(widget, hint);
        return widget;
    }

    QWidget* body_;
    int helpContext_;
};

// A splitter that reports each resize once it has shared out the new size
// itself, so that the page can give the screen half its width afterwards.
class InfoSplitter : public QSplitter {
  public:
    InfoSplitter(std::function<void()> resized, QWidget* parent)
        : QSplitter(Qt::Horizontal, parent), resized_(std::move(resized)) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QSplitter::resizeEvent(event);
        resized_();
    }

  private:
    std::function<void()> resized_;
};

// The room a body panel's controls take, with the margin they keep from its
// left and top edges on the right and at the bottom too.
QSize controlsExtent(const QWidget* body) {
    const QRect controls = body->childrenRect();
    return QSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.top());
}

// One half of the page: a title strip with a lowered bevel above a
// borderless body panel.
QWidget* makeHalf(const char* name, const char* titleName, const QString& title, int titleHelp,
                  const char* bodyName, int bodyHelp, QWidget*& body, QLabel*& titleStrip) {
    auto* half = new QWidget;
    half->setObjectName(QString::fromLatin1(name));
    titleStrip = new QLabel(title, half);
    titleStrip->setObjectName(QString::fromLatin1(titleName));
    titleStrip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titleStrip->setAlignment(Qt::AlignCenter);
    titleStrip->setFixedHeight(24);
    setHelpContext(titleStrip, titleHelp);
    body = new QWidget(half);
    body->setObjectName(QString::fromLatin1(bodyName));
    setHelpContext(body, bodyHelp);
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleStrip);
    layout->addWidget(body, 1);
    return half;
}

QStringList sortedFontNames(QStringList names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

void fillFontList(QListWidget& list, const QStringList& names) {
    // A face's name comes from its font file: it is shown with its control
    // characters written out, and the face itself is kept for its sample.
    for (const QString& name : sortedFontNames(names)) {
        auto* item = new QListWidgetItem(shownText(name), &list);
        item->setData(Qt::UserRole, name);
        item->setSizeHint(QSize(0, kFontListItemHeight));
    }
}

// Names from outside (printers, faces) as the page shows them.
QStringList shownTexts(const QStringList& names) {
    QStringList shown;
    for (const QString& name : names) shown << shownText(name);
    return shown;
}

QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

void setFace(QLineEdit& sample, const QString& face) {
    QFont font = sample.font();
    font.setFamily(face);
    sample.setFont(font);
}

}  // namespace

int leftPanelWidth(int clientWidth, int splitterWidth) {
    return (clientWidth - splitterWidth) / 2;
}

QString fontSampleText() {
    return QStringLiteral("12aAａＡｱｲアイあい愛");
}

QString colorPrintingText(const QString& colorMode) {
    if (colorMode.isEmpty()) return QString();
    return colorModeName(printsInColor(colorMode) ? QStringLiteral("color")
                                                  : QStringLiteral("monochrome"));
}

DeviceInfoPage::DeviceInfoPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      programFilePath_(QCoreApplication::applicationFilePath()),
      splitter_(new InfoSplitter([this] { applyLeftPanelWidth(); }, this)) {
    setObjectName(QStringLiteral("TabSheet3"));
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(3);
    splitter_->setChildrenCollapsible(false);
    // The halves follow the splitter when the drag ends, which is when the
    // page is refilled.
    splitter_->setOpaqueResize(false);
    screenHalf_ = buildScreenHalf();
    printerHalf_ = buildPrinterHalf();
    splitter_->addWidget(screenHalf_);
    splitter_->addWidget(printerHalf_);
    // A window smaller than the page scrolls it: each half is at least as
    // large as its controls, so none is cut off out of reach. A window that
    // holds the page shows it whole, without scroll bars.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ScrollBoxInfo"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(splitter_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        leftPanelWidth_.reset();
        guarded([this] { onHalfClicked(); });
    });
}

QWidget* DeviceInfoPage::buildScreenHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelL", "PanelLT", QStringLiteral("画面"), 10005, "PanelLB",
                             kScreenHelp, body, title);
    BodyBuilder b(body, kScreenHelp);
    b.label("Label3", QStringLiteral("解像度(ピクセル)"), {8, 9});
    screenResolution_ = b.edit("ESpixels", {112, 6, 121, 20});
    screenScale_ = b.label("LSscale", QString(), {240, 9}, QStringLiteral("画面の拡大率です。"));
    b.label("Label7", QStringLiteral("幅(ピクセル)"), {8, 38});
    screenWidth_ =
        b.edit("ESwidth", {112, 35, 57, 20}, QStringLiteral("幅/解像度*25.4=mm　となります。"));
    b.label("Label8", QStringLiteral("高さ(ピクセル)"), {8, 62});
    screenHeight_ =
        b.edit("ESheight", {112, 59, 57, 20}, QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LSprofileCaption", QStringLiteral("色プロファイル"), {8, 86});
    screenProfile_ = b.edit("ESprofile", {112, 83, 265, 20},
                            QStringLiteral("デスクトップが画面に設定している色プロファイルです。"));
    screenProfile_->setReadOnly(true);
    b.label("Label6", QStringLiteral("アイコンのフォント"), {8, 148});
    iconFont_ = b.edit("ESicon", {112, 145, 265, 20});
    QLabel* screenSampleLabel = b.label("Label9", QStringLiteral("フォント見本"), {8, 198},
                                        QStringLiteral("クリックするとMSPゴシックになります。"));
    screenFontSample_ = b.edit("ESfontD", {112, 192, 265, 24},
                               QStringLiteral("下のﾌｫﾝﾄをｸﾘｯｸするとﾌｫﾝﾄ見本が表示されます。"));
    screenFontSample_->setFont(sampleFont());
    b.label("Label1", QStringLiteral("フォント"), {8, 224});
    screenFontCount_ =
        b.label("LSFontNo", QString(), {8, 240}, QStringLiteral("表示できるﾌｫﾝﾄの数です。"));
    screenFonts_ = b.list("LBscreen", {112, 228, 265, 340},
                          QStringLiteral("ｸﾘｯｸすると｢ﾌｫﾝﾄ見本｣のﾌｫﾝﾄが変わります。"));
    // Below the fonts, beside the printer's status: the printer profile the
    // proof view shows the sheets with on this screen, and where it came
    // from. Here the rows make the page no taller than the printer half
    // already is.
    b.label("LSproof", QStringLiteral("色校正"), {8, 580});
    proofProfile_ = b.edit("ESproof", {112, 576, 265, 20},
                           QStringLiteral("色校正の表示に使っているプリンタのプロファイルです。"));
    proofProfile_->setReadOnly(true);
    b.label("LSproofFrom", QStringLiteral("入手元"), {8, 604});
    proofOrigin_ = b.edit("ESproofFrom", {112, 600, 265, 20},
                          QStringLiteral("色校正のプロファイルをどこから得たかです。"));
    proofOrigin_->setReadOnly(true);

    body->setMinimumSize(controlsExtent(body));
    onClick(title, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(body, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(screenSampleLabel, [this] { guarded([this] { onScreenSampleLabelClicked(); }); });
    connect(screenFonts_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { onScreenFontClicked(); }); });
    return half;
}

QWidget* DeviceInfoPage::buildPrinterHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelR", "PanelRT", QStringLiteral("プリンター"), 10006, "PanelRB",
                             kPrinterHelp, body, title);
    BodyBuilder b(body, kPrinterHelp);
    b.label("LPpixels", QStringLiteral("解像度(ピクセル)"), {8, 12});
    printerResolution_ = b.edit("EPpixels", {144, 8, 121, 20});
    // Whether the printer's jobs print in colour: shown, not chosen here
    // (the printer setup dialog chooses it).
    b.label("LPcolor", QStringLiteral("カラー"), {273, 12});
    printerColor_ = b.edit("EPcolor", {326, 8, 83, 20});
    printerColor_->setReadOnly(true);
    b.label("LPwidth", QStringLiteral("印刷範囲幅(ビクセル)"), {8, 36});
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
    statusGroup_->move(8, 576);
    statusGroup_->setResizedHandler([body] { body->setMinimumSize(controlsExtent(body)); });

    body->setMinimumSize(controlsExtent(body));
    onClick(title, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(body, [this] { guarded([this] { onHalfClicked(); }); });
    onClick(printerSampleLabel, [this] { guarded([this] { onPrinterSampleLabelClicked(); }); });
    connect(printerFonts_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { onPrinterFontClicked(); }); });
    return half;
}

void DeviceInfoPage::guarded(const std::function<void()>& handler) {
    runGuarded(context_.dialogs(), window(), handler);
}

void DeviceInfoPage::fillFontLists() {
    // Both lists are filled together, once per run.
    fillFontList(*screenFonts_, context_.screen().Fonts());
    fillFontList(*printerFonts_, context_.printer().Fonts());
}

QString DeviceInfoPage::windowTitleFor(const QString& printerName) {
    return QStringLiteral("Vexmira [%1]").arg(shownText(printerName));
}

void DeviceInfoPage::ShowDeviceInfo() {
    Printer& printer = context_.printer();
    const Screen& screen = context_.screen();
    const QString printerName = printer.PrinterName();
    window()->setWindowTitle(windowTitleFor(printerName));
    if (screenFonts_->count() == 0) fillFontLists();
    screenFontCount_->setText(QStringLiteral("(%1)").arg(screenFonts_->count()));
    screenFontCount_->adjustSize();
    printerFontCount_->setText(QStringLiteral("(%1)").arg(printerFonts_->count()));
    printerFontCount_->adjustSize();
    // The screen's facts in device pixels; none where no real screen is there.
    const bool realScreen = screen.absenceReason().isEmpty();
    screenResolution_->setText(realScreen ? QString::number(effectivePixelsPerInch(screen)) : QString());
    screenScale_->setText(realScreen ? scaleText(screen) : QString());
    screenScale_->adjustSize();
    printerResolution_->setText(QStringLiteral("%1 x %2")
                                    .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsX))
                                    .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsY)));
    printerColor_->setText(colorPrintingText(printer.colorMode()));
    const QSize screenSize = screen.size();
    screenWidth_->setText(realScreen ? QString::number(screenSize.width()) : QString());
    screenHeight_->setText(realScreen ? QString::number(screenSize.height()) : QString());
    screenProfile_->setText(realScreen ? shownText(screenProfileText(screen.screenIccProfile())) : QString());
    iconFont_->setText(shownText(screen.iconFontName()));
    printableWidth_->setText(QString::number(printer.PageWidth()));
    printableHeight_->setText(QString::number(printer.PageHeight()));
    paperSize_->setText(GetPaperName(printer, screen));
    if (printerNames_->count() == 0) {
        const QStringList printers = printer.Printers();
        printerNames_->addItems(shownTexts(printers));
        int selected = -1;
        for (int i = 0; i < printers.size(); ++i) {
            if (printers.at(i).compare(printerName, Qt::CaseInsensitive) == 0) {
                selected = i;
                break;
            }
        }
        printerNames_->setCurrentIndex(selected);
    }
    screenFontSample_->setText(fontSampleText());
    printerFontSample_->setText(fontSampleText());
    ReadPrinterGeometry(printer);
    const PrinterGeometry& geometry = printerGeometry();
    paperWidth_->setText(QString::number(geometry.PhysicalWidth));
    paperHeight_->setText(QString::number(geometry.PhysicalHeight));
    marginLeft_->setText(QString::number(geometry.OffsetX));
    marginTop_->setText(QString::number(geometry.OffsetY));
    FillPaperNames(printer, *paperNames_);
    showProofProfile();
    statusGroup_->showPrinter();
}

void DeviceInfoPage::showProofProfile() {
    const PrinterProfile* profile = context_.proofProfile();
    if (!profile) {
        proofProfile_->setText(QStringLiteral("なし"));
        proofProfile_->setToolTip(QString());
        proofOrigin_->setText(QString());
        proofOrigin_->setToolTip(QString());
        return;
    }
    const QString description = shownText(profile->description);
    proofProfile_->setText(description.isEmpty() || description == profile->name
                               ? profile->name
                               : QStringLiteral("%1 — %2").arg(profile->name, description));
    proofProfile_->setToolTip(shownText(profile->origin == ProfileOrigin::Printer
                                            ? profile->source
                                            : QDir::toNativeSeparators(profile->source)));
    proofOrigin_->setText(originText(profile->origin));
    // The printer's own profiles that were passed over, and why.
    proofOrigin_->setToolTip(profile->skipped.join(QLatin1Char('\n')));
}

void DeviceInfoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Becoming the active page enters it; a window coming back from the
    // task bar does not.
    if (!event->spontaneous()) guarded([this] { onEntered(); });
}

void DeviceInfoPage::onEntered() {
    ShowDeviceInfo();
}

void DeviceInfoPage::onHalfClicked() {
    ShowDeviceInfo();
}

void DeviceInfoPage::onScreenFontClicked() {
    if (const QListWidgetItem* item = screenFonts_->currentItem(); item && item->isSelected()) {
        setFace(*screenFontSample_, item->data(Qt::UserRole).toString());
    }
}

void DeviceInfoPage::onPrinterFontClicked() {
    if (const QListWidgetItem* item = printerFonts_->currentItem(); item && item->isSelected()) {
        setFace(*printerFontSample_, item->data(Qt::UserRole).toString());
    }
}

void DeviceInfoPage::onScreenSampleLabelClicked() {
    setFace(*screenFontSample_, sampleFace());
}

void DeviceInfoPage::onPrinterSampleLabelClicked() {
    setFace(*printerFontSample_, sampleFace());
}

DeviceInfoValues DeviceInfoPage::values() const {
    DeviceInfoValues v;
    v.displayPixels = screenResolution_->text();
    v.displayWidth = screenWidth_->text();
    v.displayHeight = screenHeight_->text();
    v.displayIconFont = iconFont_->text();
    v.displayFonts = itemsOf(*screenFonts_);
    v.printerPixels = printerResolution_->text();
    v.printerWidth = printableWidth_->text();
    v.printerHeight = printableHeight_->text();
    v.paperWidth = paperWidth_->text();
    v.paperHeight = paperHeight_->text();
    v.marginLeft = marginLeft_->text();
    v.marginTop = marginTop_->text();
    v.paper = paperSize_->text();
    v.paperNowName = paperNames_->currentText();
    v.printerNames = itemsOf(*printerNames_);
    v.paperNames = itemsOf(*paperNames_);
    v.printerFonts = itemsOf(*printerFonts_);
    return v;
}

QString DeviceInfoPage::programFolder() const {
    return QFileInfo(programFilePath_).absolutePath();
}

QString DeviceInfoPage::ownFileName(const QString& extension) const {
    const QString name = QFileInfo(withExtension(programFilePath_, extension)).fileName();
    return ownFilesFolder(programFolder()) + QLatin1Char('/') + name;
}

bool DeviceInfoPage::WriteInfoFile(const QString& fileName) {
    InfoFileOrigin origin;
    origin.program = QFileInfo(programFilePath_).fileName();
    origin.path = QDir::toNativeSeparators(programFolder());
    if (!origin.path.endsWith(QDir::separator())) origin.path += QDir::separator();
    origin.date = shortDateText(QDate::currentDate());
    origin.time = longTimeText(QTime::currentTime());
    origin.fileName = fileName;
    writeInfoFile(fileName, origin, values());
    return true;
}

void DeviceInfoPage::saveInfoFileAs() {
    FileDialogSettings settings;
    settings.title = QStringLiteral("色見本の印刷－情報の保存");
    settings.filter = QStringLiteral("ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*");
    settings.defaultExtension = QStringLiteral("txt");
    settings.initialDir = saveDialogFolder(programFolder());
    settings.overwritePrompt = true;
    const std::optional<QString> name = context_.dialogs().saveFileName(settings, window());
    if (!name) return;
    WriteInfoFile(*name);
}

void DeviceInfoPage::viewInfoFile() {
    const QString name = ownFileName(QStringLiteral(".inf"));
    WriteInfoFile(name);
    // A file address: the desktop's text viewer gets the name as one
    // argument, whatever characters it holds.
    context_.shell().open(QUrl::fromLocalFile(name));
}

void DeviceInfoPage::PrintDeviceInfo() {
    Printer& printer = context_.printer();
    if (!context_.dialogs().printerSetup(printer, window())) return;
    // The page keeps what it showed (the file describes that), but the
    // window names the printer that this print goes to.
    context_.printerChanged();
    const QString name = ownFileName(QStringLiteral(".INF"));
    WriteInfoFile(name);
    const QStringList lines = readTextFileLines(name);
    TextPrinter output(printer);
    for (const QString& line : lines) output.writeLine(line);
    output.close();
}

int DeviceInfoPage::splitterWidth() const {
    return splitter_->handleWidth();
}

void DeviceInfoPage::setLeftPanelWidth(int width) {
    leftPanelWidth_ = width;
    // The page is at least as wide as the screen half with that width (or
    // with its controls, if wider), the splitter and the printer half with
    // its controls; a narrower window scrolls it.
    splitter_->setMinimumWidth(screenHalfWidth() + splitter_->handleWidth() +
                               printerHalf_->minimumSizeHint().width());
    // The scroll area sizes the splitter anew (at once when the page is
    // shown, else when it is next shown); that resize applies the width.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroller_, &relayout);
    applyLeftPanelWidth();
}

int DeviceInfoPage::screenHalfWidth() const {
    return std::max(leftPanelWidth_.value_or(0), screenHalf_->minimumSizeHint().width());
}

void DeviceInfoPage::applyLeftPanelWidth() {
    // After a drag the splitter keeps what the user left.
    if (!leftPanelWidth_) return;
    const int left = screenHalfWidth();
    const int total = splitter_->width() - splitter_->handleWidth();
    splitter_->setSizes({left, std::max(0, total - left)});
}

void DeviceInfoPage::refreshPrinterNames() {
    if (printerNames_->count() == 0) return;  // filled when the page is first shown
    const QString shown = printerNames_->currentText();
    const QSignalBlocker quiet(printerNames_);
    printerNames_->clear();
    printerNames_->addItems(shownTexts(context_.printer().Printers()));
    printerNames_->setCurrentIndex(printerNames_->findText(shown, Qt::MatchFixedString));
}

}  // namespace vex
