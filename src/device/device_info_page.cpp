#include "device/device_info_page.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "device/printer_geometry.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "platform/file_replace.h"
#include "platform/locale_format.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/text_file.h"
#include "platform/text_printer.h"
#include "widgets/click_filter.h"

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
        auto* label = new QLabel(text, body_);
        label->setObjectName(QString::fromLatin1(name));
        label->move(at);
        label->adjustSize();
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
    for (const QString& name : sortedFontNames(names)) {
        auto* item = new QListWidgetItem(name, &list);
        item->setSizeHint(QSize(0, kFontListItemHeight));
    }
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

DeviceInfoPage::DeviceInfoPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      programFilePath_(QCoreApplication::applicationFilePath()),
      Splitter1_(new QSplitter(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("TabSheet3"));
    Splitter1_->setObjectName(QStringLiteral("Splitter1"));
    Splitter1_->setHandleWidth(3);
    Splitter1_->setChildrenCollapsible(false);
    // The halves follow the splitter when the drag ends, which is when the
    // page is refilled.
    Splitter1_->setOpaqueResize(false);
    PanelL_ = buildScreenHalf();
    PanelR_ = buildPrinterHalf();
    Splitter1_->addWidget(PanelL_);
    Splitter1_->addWidget(PanelR_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1_);
    connect(Splitter1_, &QSplitter::splitterMoved, this, [this] {
        leftPanelWidth_.reset();
        guarded([this] { PanelLBClick(); });
    });
}

QWidget* DeviceInfoPage::buildScreenHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelL", "PanelLT", QStringLiteral("画面"), 10005, "PanelLB",
                             kScreenHelp, body, title);
    BodyBuilder b(body, kScreenHelp);
    b.label("Label3", QStringLiteral("解像度(ピクセル)"), {8, 9});
    ESpixels_ = b.edit("ESpixels", {112, 6, 121, 20});
    b.label("Label7", QStringLiteral("幅(ピクセル)"), {8, 38});
    ESwidth_ =
        b.edit("ESwidth", {112, 35, 57, 20}, QStringLiteral("幅/解像度*25.4=mm　となります。"));
    b.label("Label8", QStringLiteral("高さ(ピクセル)"), {8, 62});
    ESheight_ =
        b.edit("ESheight", {112, 59, 57, 20}, QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("Label6", QStringLiteral("アイコンのフォント"), {8, 148});
    ESicon_ = b.edit("ESicon", {112, 145, 265, 20});
    QLabel* label9 = b.label("Label9", QStringLiteral("フォント見本"), {8, 198},
                             QStringLiteral("クリックするとMSPゴシックになります。"));
    ESfontD_ = b.edit("ESfontD", {112, 192, 265, 24},
                      QStringLiteral("下のﾌｫﾝﾄをｸﾘｯｸするとﾌｫﾝﾄ見本が表示されます。"));
    ESfontD_->setFont(sampleFont());
    b.label("Label1", QStringLiteral("フォント"), {8, 224});
    LSFontNo_ =
        b.label("LSFontNo", QString(), {8, 240}, QStringLiteral("表示できるﾌｫﾝﾄの数です。"));
    LBscreen_ = b.list("LBscreen", {112, 228, 265, 340},
                       QStringLiteral("ｸﾘｯｸすると｢ﾌｫﾝﾄ見本｣のﾌｫﾝﾄが変わります。"));

    onClick(title, [this] { guarded([this] { PanelLBClick(); }); });
    onClick(body, [this] { guarded([this] { PanelLBClick(); }); });
    onClick(label9, [this] { guarded([this] { Label9Click(); }); });
    connect(LBscreen_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { LBscreenClick(); }); });
    return half;
}

QWidget* DeviceInfoPage::buildPrinterHalf() {
    QWidget* body = nullptr;
    QLabel* title = nullptr;
    QWidget* half = makeHalf("PanelR", "PanelRT", QStringLiteral("プリンター"), 10006, "PanelRB",
                             kPrinterHelp, body, title);
    BodyBuilder b(body, kPrinterHelp);
    b.label("LPpixels", QStringLiteral("解像度(ピクセル)"), {8, 12});
    EPpixels_ = b.edit("EPpixels", {144, 8, 121, 20});
    b.label("LPwidth", QStringLiteral("印刷範囲幅(ビクセル)"), {8, 36});
    EPwidth_ = b.edit("EPwidth", {144, 32, 83, 20},
                      QStringLiteral("印刷範囲/解像度*25.4=mm　となります。"));
    b.label("LPheight", QStringLiteral("高さ(ビクセル)"), {247, 36});
    EPheight_ =
        b.edit("EPheight", {326, 32, 83, 20}, QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LPpaperwidth", QStringLiteral("用紙幅(ビクセル)"), {8, 60});
    EPpaperwidth_ = b.edit("EPpaperwidth", {144, 56, 83, 20},
                           QStringLiteral("用紙幅/解像度*25.4=mm　となります。"));
    b.label("LPpaperheight", QStringLiteral("高さ(ビクセル)"), {247, 60});
    EPpaperheight_ = b.edit("EPpaperheight", {326, 56, 83, 20},
                            QStringLiteral("高さ/解像度*25.4=mm　となります。"));
    b.label("LPyohakuX", QStringLiteral("余白左(ビクセル)"), {8, 84});
    EPyohakuL_ = b.edit("EPyohakuL", {144, 80, 83, 20},
                        QStringLiteral("余白左/解像度*25.4=mm　となります。"));
    b.label("LPyohakuT", QStringLiteral("上(ビクセル)"), {247, 84});
    EPyohakuY_ =
        b.edit("EPyohakuY", {326, 80, 83, 20}, QStringLiteral("上/解像度*25.4=mm　となります。"));
    b.label("LPpaper", QStringLiteral("用紙(mm)"), {8, 108});
    EPpaper_ = b.edit("EPpaper", {144, 104, 161, 20});
    b.label("LPname", QStringLiteral("用紙名"), {8, 132});
    Eppapername_ = b.combo("Eppapername", {144, 131, 265, 20});
    b.label("LPCname", QStringLiteral("接続プリンター"), {8, 164});
    CBPname_ = b.combo("CBPname", {144, 160, 265, 20},
                       QStringLiteral("接続ﾌﾟﾘﾝﾀを変更しても、ﾌﾟﾘﾝﾀの設定は変更されません。"));
    QLabel* lpFontD = b.label("LPfontD", QStringLiteral("フォント見本"), {8, 198},
                              QStringLiteral("ｸﾘｯｸするとMSPｺﾞｼｯｸになります。"));
    EPfontD_ = b.edit("EPfontD", {144, 192, 265, 24},
                      QStringLiteral("下のﾌｫﾝﾄをｸﾘｯｸするとﾌｫﾝﾄ見本が表示されます。"));
    EPfontD_->setFont(sampleFont());
    b.label("LPfonts", QStringLiteral("フォント"), {8, 224});
    LPFontNo_ =
        b.label("LPFontNo", QString(), {8, 240}, QStringLiteral("表示できるﾌｫﾝﾄの数です。"));
    LBprinter_ = b.list("LBprinter", {144, 228, 265, 340},
                        QStringLiteral("ｸﾘｯｸすると｢ﾌｫﾝﾄ見本｣のﾌｫﾝﾄが変わります。"));

    onClick(title, [this] { guarded([this] { PanelLBClick(); }); });
    onClick(body, [this] { guarded([this] { PanelLBClick(); }); });
    onClick(lpFontD, [this] { guarded([this] { LPfontDClick(); }); });
    connect(LBprinter_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded([this] { LBprinterClick(); }); });
    return half;
}

void DeviceInfoPage::guarded(const std::function<void()>& handler) {
    runGuarded(context_.dialogs(), window(), handler);
}

void DeviceInfoPage::fillFontLists() {
    // Both lists are filled together, once per run.
    fillFontList(*LBscreen_, context_.screen().Fonts());
    fillFontList(*LBprinter_, context_.printer().Fonts());
}

void DeviceInfoPage::ShowDeviceInfo() {
    Printer& printer = context_.printer();
    const Screen& screen = context_.screen();
    const QString printerName = printer.PrinterName();
    window()->setWindowTitle(QStringLiteral("Vexmira [%1]").arg(printerName));
    if (LBscreen_->count() == 0) fillFontLists();
    LSFontNo_->setText(QStringLiteral("(%1)").arg(LBscreen_->count()));
    LSFontNo_->adjustSize();
    LPFontNo_->setText(QStringLiteral("(%1)").arg(LBprinter_->count()));
    LPFontNo_->adjustSize();
    ESpixels_->setText(QString::number(screen.PixelsPerInch()));
    EPpixels_->setText(QStringLiteral("%1 x %2")
                           .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsX))
                           .arg(printer.GetDeviceCaps(DeviceCap::LogPixelsY)));
    const QSize screenSize = screen.size();
    ESwidth_->setText(QString::number(screenSize.width()));
    ESheight_->setText(QString::number(screenSize.height()));
    ESicon_->setText(screen.iconFontName());
    EPwidth_->setText(QString::number(printer.PageWidth()));
    EPheight_->setText(QString::number(printer.PageHeight()));
    EPpaper_->setText(GetPaperName(printer, screen));
    if (CBPname_->count() == 0) {
        const QStringList printers = printer.Printers();
        CBPname_->addItems(printers);
        int selected = -1;
        for (int i = 0; i < printers.size(); ++i) {
            if (printers.at(i).compare(printerName, Qt::CaseInsensitive) == 0) {
                selected = i;
                break;
            }
        }
        CBPname_->setCurrentIndex(selected);
    }
    ESfontD_->setText(fontSampleText());
    EPfontD_->setText(fontSampleText());
    ReadPrinterGeometry(printer);
    const PrinterGeometry& geometry = printerGeometry();
    EPpaperwidth_->setText(QString::number(geometry.PhysicalWidth));
    EPpaperheight_->setText(QString::number(geometry.PhysicalHeight));
    EPyohakuL_->setText(QString::number(geometry.OffsetX));
    EPyohakuY_->setText(QString::number(geometry.OffsetY));
    FillPaperNames(printer, *Eppapername_);
}

void DeviceInfoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Becoming the active page enters it; a window coming back from the
    // task bar does not.
    if (!event->spontaneous()) guarded([this] { TabSheet3Enter(); });
}

void DeviceInfoPage::TabSheet3Enter() {
    ShowDeviceInfo();
}

void DeviceInfoPage::PanelLBClick() {
    ShowDeviceInfo();
}

void DeviceInfoPage::LBscreenClick() {
    if (const QListWidgetItem* item = LBscreen_->currentItem(); item && item->isSelected()) {
        setFace(*ESfontD_, item->text());
    }
}

void DeviceInfoPage::LBprinterClick() {
    if (const QListWidgetItem* item = LBprinter_->currentItem(); item && item->isSelected()) {
        setFace(*EPfontD_, item->text());
    }
}

void DeviceInfoPage::Label9Click() {
    setFace(*ESfontD_, sampleFace());
}

void DeviceInfoPage::LPfontDClick() {
    setFace(*EPfontD_, sampleFace());
}

DeviceInfoValues DeviceInfoPage::values() const {
    DeviceInfoValues v;
    v.displayPixels = ESpixels_->text();
    v.displayWidth = ESwidth_->text();
    v.displayHeight = ESheight_->text();
    v.displayIconFont = ESicon_->text();
    v.displayFonts = itemsOf(*LBscreen_);
    v.printerPixels = EPpixels_->text();
    v.printerWidth = EPwidth_->text();
    v.printerHeight = EPheight_->text();
    v.paperWidth = EPpaperwidth_->text();
    v.paperHeight = EPpaperheight_->text();
    v.marginLeft = EPyohakuL_->text();
    v.marginTop = EPyohakuY_->text();
    v.paper = EPpaper_->text();
    v.paperNowName = Eppapername_->currentText();
    v.printerNames = itemsOf(*CBPname_);
    v.paperNames = itemsOf(*Eppapername_);
    v.printerFonts = itemsOf(*LBprinter_);
    return v;
}

QString DeviceInfoPage::programFolder() const {
    return QFileInfo(programFilePath_).absolutePath();
}

bool DeviceInfoPage::WriteInfoFile(const QString& FileName) {
    InfoFileOrigin origin;
    origin.program = QFileInfo(programFilePath_).fileName();
    origin.path = QDir::toNativeSeparators(programFolder());
    if (!origin.path.endsWith(QDir::separator())) origin.path += QDir::separator();
    origin.date = shortDateText(QDate::currentDate());
    origin.time = longTimeText(QTime::currentTime());
    origin.fileName = FileName;
    writeInfoFile(FileName, origin, values());
    return true;
}

void DeviceInfoPage::MsaveClick() {
    FileDialogSettings settings;
    settings.title = QStringLiteral("色見本の印刷－情報の保存");
    settings.filter = QStringLiteral("ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*");
    settings.defaultExtension = QStringLiteral("txt");
    settings.initialDir = programFolder();
    settings.overwritePrompt = true;
    const std::optional<QString> name = context_.dialogs().saveFileName(settings, window());
    if (!name) return;
    WriteInfoFile(*name);
}

void DeviceInfoPage::Msave2Click() {
    const QString name = withExtension(programFilePath_, QStringLiteral(".inf"));
    WriteInfoFile(name);
    // A file address: the desktop's text viewer gets the name as one
    // argument, whatever characters it holds.
    context_.shell().open(QUrl::fromLocalFile(name));
}

void DeviceInfoPage::PrintDeviceInfo() {
    Printer& printer = context_.printer();
    if (!context_.dialogs().printerSetup(printer, window())) return;
    const QString name = withExtension(programFilePath_, QStringLiteral(".INF"));
    WriteInfoFile(name);
    const QStringList lines = readTextFileLines(name);
    TextPrinter output(printer);
    for (const QString& line : lines) output.writeLine(line);
    output.close();
}

int DeviceInfoPage::splitterWidth() const {
    return Splitter1_->handleWidth();
}

void DeviceInfoPage::setLeftPanelWidth(int width) {
    leftPanelWidth_ = width;
    PanelL_->setMinimumWidth(0);
    applyLeftPanelWidth();
}

void DeviceInfoPage::applyLeftPanelWidth() {
    if (!leftPanelWidth_) return;
    const int total = Splitter1_->width() - Splitter1_->handleWidth();
    Splitter1_->setSizes({*leftPanelWidth_, std::max(0, total - *leftPanelWidth_)});
}

void DeviceInfoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A hidden page is laid out only when it is shown; the splitter has its
    // real width only now.
    applyLeftPanelWidth();
}

}  // namespace vex
