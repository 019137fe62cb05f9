#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/about_box.h"
#include "app/help_links.h"
#include "app/hints.h"
#include "app/pages/color_sample_page.h"
#include "app/pages/print_area_page.h"
#include "app/progress_dialog.h"
#include "app/toolbar_icons.h"
#include "device/device_info_page.h"
#include "device/printer_geometry.h"
#include "entry/gradation_page.h"
#include "entry/user_color_page.h"
#include "entry/web_color_page.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace vex {

namespace {

QAction* makeAction(QObject* owner, const char* name, const QString& caption, int helpContext,
                    const QString& hint) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    setHelpContext(action, helpContext);
    if (!hint.isEmpty()) setActionHint(action, hint, false);
    return action;
}

QMenu* makeMenu(QWidget* owner, const char* name, const QString& caption, int helpContext,
                const QString& hint = QString()) {
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    setHelpContext(menu, helpContext);
    if (!hint.isEmpty()) setActionHint(menu->menuAction(), hint, false);
    menu->setToolTipsVisible(false);
    return menu;
}

}  // namespace

QString TForm1::noPrinterMessage() {
    return QStringLiteral("プリンタの設定が異常を知らせました。\n「スタート－設定－プリンタ」で設定を確認して下さい。");
}

TForm1::TForm1(Platform platform, QWidget* parent) : QMainWindow(parent), context_(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    QFont formFont(QStringLiteral("ＭＳ Ｐゴシック"));
    formFont.setPixelSize(12);
    setFont(formFont);
    setHelpContext(this, 1);

    context_.window = this;
    context_.identifierNames = [this] { return identifierNamesOn(); };
    context_.printerInfo = [this] { return printerInfoOn(); };
    context_.updatePaperCaption = [this] { UpdatePaperCaption(); };
    context_.createProgressView = [this]() -> std::unique_ptr<ProgressView> {
        return std::make_unique<TForm2>(context_.can, this);
    };

    buildPages();
    buildToolBar();
    buildMenus();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::guarded(const std::function<void()>& command) { runGuarded(context_.dialogs(), this, command); }

void TForm1::buildPages() {
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    setHelpContext(PageControl1_, 1);
    TabSheet1_ = new ColorSamplePage(context_);
    TabSheet4_ = new GradationPage(context_);
    TabSheet5_ = new SpecifiedColorPage(context_);
    TabSheet7_ = new WebColorPage(context_);
    TabSheet2_ = new PrintAreaPage(context_);
    TabSheet3_ = new DeviceInfoPage(context_);

    struct PageInfo {
        QWidget* page;
        QString caption;
        QString hint;
        int helpContext;
    };
    const PageInfo pages[] = {
        {TabSheet1_, QStringLiteral("色見本の表示"),
         QStringLiteral("色見本を表示します。印刷時は用紙を横に設定し、用紙に収まる大きさに調整します。"), 27},
        {TabSheet4_, QStringLiteral("階調見本の表示"), QString(), 163},
        {TabSheet5_, QStringLiteral("指定色の表示"), QString(), 265},
        {TabSheet7_, QStringLiteral("Web色の表示"), QString(), 0},
        {TabSheet2_, QStringLiteral("印刷範囲の表示"), QStringLiteral("印刷範囲を表示します。表示は長方形と対角線です。"), 61},
        {TabSheet3_, QStringLiteral("画面とプリンターの情報"), QStringLiteral("画面とﾌﾟﾘﾝﾀの情報を表示します。"), 10004},
    };
    for (const PageInfo& info : pages) {
        if (!info.hint.isEmpty()) setWidgetHint(info.page, info.hint, false);
        if (info.helpContext != 0) setHelpContext(info.page, info.helpContext);
        PageControl1_->addTab(info.page, info.caption);
    }
    setCentralWidget(PageControl1_);
    connect(PageControl1_, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // Entering the print-area page sizes its box and draws it.
    connect(PageControl1_, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1_->currentWidget() == TabSheet2_) guarded([this] { TabSheet2_->TabSheet2Enter(); });
    });
    PageControl1_->installEventFilter(this);

    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setFixedHeight(19);
    StatusBar1_->setSizeGripEnabled(false);
    setHelpContext(StatusBar1_, 10000);
    setStatusBar(StatusBar1_);
}

void TForm1::buildToolBar() {
    ToolBar1_ = new QToolBar(this);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1_->setMovable(false);
    ToolBar1_->setFloatable(false);
    ToolBar1_->setIconSize(QSize(20, 20));
    ToolBar1_->setFixedHeight(26);
    ToolBar1_->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } "
                                            "QToolBar::separator { width: 8px; }"));
    setHelpContext(ToolBar1_, 59);
    addToolBar(Qt::TopToolBarArea, ToolBar1_);

    auto addButton = [this](const char* name, int image, const QString& hint, auto handler) {
        auto* action = new QAction(toolbarIcon(image), QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        setActionHint(action, hint, true);
        ToolBar1_->addAction(action);
        if (QWidget* button = ToolBar1_->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
            button->setFixedSize(27, 26);
        }
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };

    ToolBar1_->addSeparator();
    addButton("ToolButton1", 0, QStringLiteral("印刷|印刷します。"), [this] { Print1Click(); });
    ToolBar1_->addSeparator();
    addButton("ToolButton3", 1, QStringLiteral("用紙|用紙を設定します。"), [this] { PrintSetup1Click(); });
    addButton("ToolButton5", 2, QStringLiteral("ﾀﾃﾖｺ|用紙をﾀﾃ･ﾖｺに変更します。(印刷範囲ﾍﾟｰｼﾞ)"),
              [this] { ToolButton5Click(); });
    ToolBar1_->addSeparator();
    addButton("ToolButton7", 3, QStringLiteral("情報保存|画面とﾌﾟﾘﾝﾀの情報を保存します。"), [this] { MsaveClick(); });
    ToolBar1_->addSeparator();
    // The help button shows its hint and does nothing when pressed.
    addButton("ToolButton9", 4, QStringLiteral("ﾍﾙﾌﾟ|ﾍﾙﾌﾟを表示します。"), [] {});
    ToolBar1_->addSeparator();

    Lpaper_ = new QToolButton(this);
    Lpaper_->setObjectName(QStringLiteral("Lpaper"));
    Lpaper_->setAutoRaise(true);
    Lpaper_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Lpaper_->setFixedSize(264, 26);
    Lpaper_->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding-left: 4px; }"));
    setWidgetHint(Lpaper_, QStringLiteral("印刷用紙の設定|印刷用紙の大きさです。クリックすると、用紙を変更できます。"), true);
    connect(Lpaper_, &QToolButton::clicked, this, [this] { guarded([this] { PrintSetup1Click(); }); });
    ToolBar1_->addWidget(Lpaper_);
    ToolBar1_->addSeparator();
    addButton("ToolButton4", 5, QStringLiteral("終了|終了します。"), [this] { Exit1Click(); });
}

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    auto bind = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };

    QMenu* file = makeMenu(this, "File1", QStringLiteral("ファイル(&F)"), 8);
    file->addAction(bind(makeAction(this, "Print1", QStringLiteral("印刷(&P)"), 10,
                                    QStringLiteral("現在のページの内容を印刷します。")),
                         [this] { Print1Click(); }));
    file->addAction(bind(makeAction(this, "PrintSetup1", QStringLiteral("印刷設定(&R)..."), 10009,
                                    QStringLiteral("用紙の大きさやプリンターの設定をします。")),
                         [this] { PrintSetup1Click(); }));
    file->addSeparator()->setObjectName(QStringLiteral("N6"));
    file->addAction(bind(makeAction(this, "Msave", QStringLiteral("情報をファイルに保存(&S)"), 62,
                                    QStringLiteral("画面とプリンタの情報をファイルに保存します。")),
                         [this] { MsaveClick(); }));
    file->addAction(bind(makeAction(this, "Msave2", QStringLiteral("情報ファイルの閲覧(&I)"), 63,
                                    QStringLiteral("情報ファイルを閲覧します。")),
                         [this] { Msave2Click(); }));
    file->addSeparator()->setObjectName(QStringLiteral("N2"));
    file->addAction(bind(makeAction(this, "Exit1", QStringLiteral("終了(&X)"), 12,
                                    QStringLiteral("終了します。ご利用ありがとうございました。")),
                         [this] { Exit1Click(); }));
    bar->addMenu(file);

    QMenu* settings = makeMenu(this, "S1", QStringLiteral("設定(&S)"), 55);
    Mdelphi_ = makeMenu(this, "Mdelphi", QStringLiteral("Delphiスタイル表示(&D)"), 55,
                        QStringLiteral("色名や模様名をDelphiのスタイルで表示します。(色見本の表示ページ)"));
    MdelphiOn_ = makeAction(this, "MdelphiOn", QStringLiteral("表示する(&Y)"), 55,
                            QStringLiteral("色名や模様名をDelphiのｽﾀｲﾙで表示します。"));
    MdelphiOff_ = makeAction(this, "MdelphiOff", QStringLiteral("表示しない(&N)"), 55,
                             QStringLiteral("色名や模様名をDelphiのｽﾀｲﾙで表示しません。"));
    MprinterInfo_ = makeMenu(this, "MprinterInfo", QStringLiteral("プリンタ情報表示(&P)"), 55,
                             QStringLiteral("プリンタの情報を表示します。(印刷範囲の表示ページ)"));
    MprinterInfoOn_ = makeAction(this, "MprinterInfoOn", QStringLiteral("表示する(&Y)"), 10003,
                                 QStringLiteral("プリンタ情報を表示します。"));
    MprinterInfoOff_ = makeAction(this, "MprinterInfoOff", QStringLiteral("表示しない(&N)"), 10003,
                                  QStringLiteral("プリンタ情報を表示しません。"));
    for (QAction* item : {MdelphiOn_, MdelphiOff_, MprinterInfoOn_, MprinterInfoOff_}) item->setCheckable(true);
    // Radio look; the switch handlers below set both items of a pair
    // themselves, so a click on the checked item flips the switch too.
    auto* delphiGroup = new QActionGroup(this);
    delphiGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    delphiGroup->addAction(MdelphiOn_);
    delphiGroup->addAction(MdelphiOff_);
    auto* infoGroup = new QActionGroup(this);
    infoGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    infoGroup->addAction(MprinterInfoOn_);
    infoGroup->addAction(MprinterInfoOff_);
    for (QAction* item : {MdelphiOn_, MdelphiOff_}) bind(item, [this] { MdelphiOnClick(); });
    for (QAction* item : {MprinterInfoOn_, MprinterInfoOff_}) bind(item, [this] { MprinterInfoOnClick(); });
    Mdelphi_->addAction(MdelphiOn_);
    Mdelphi_->addAction(MdelphiOff_);
    MprinterInfo_->addAction(MprinterInfoOn_);
    MprinterInfo_->addAction(MprinterInfoOff_);
    MprinterInfo_->setEnabled(false);
    settings->addMenu(Mdelphi_);
    settings->addMenu(MprinterInfo_);
    bar->addMenu(settings);

    QMenu* help = makeMenu(this, "Help1", QStringLiteral("ヘルプ(&H)"), 1);
    help->addAction(bind(makeAction(this, "HowtoUseHelp1", QStringLiteral("使い方(&H)"), 1,
                                    QStringLiteral("使い方を表示します。")),
                         [this] { HowtoUseHelp1Click(); }));
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    help->addAction(bind(makeAction(this, "K1", QStringLiteral("Orvaneホームページ(&K)"), 1,
                                    QStringLiteral("作者ホームページを開きます。")),
                         [this] { K1Click(); }));
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    help->addAction(bind(makeAction(this, "About1", QStringLiteral("バージョン情報(&A)..."), 1,
                                    QStringLiteral("バージョン情報を表示します。")),
                         [this] { About1Click(); }));
    bar->addMenu(help);

    MPrinterName_ = makeAction(this, "MPrinterName", QStringLiteral("プリンタ"), 0, QString());
    bind(MPrinterName_, [this] { MPrinterNameClick(); });
    bar->addAction(MPrinterName_);

    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1_->addAction(bind(makeAction(this, "Print2", QStringLiteral("印刷"), 10,
                                           QStringLiteral("色見本を印刷します。")),
                                [this] { Print1Click(); }));
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N5"));
    PopupMenu1_->addAction(bind(makeAction(this, "Exit2", QStringLiteral("終了"), 12,
                                           QStringLiteral("終了します。")),
                                [this] { Exit1Click(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1_->popup(mapToGlobal(pos)); });
}

void TForm1::FormCreate() {
    Printer& printer = context_.printer();
    try {
        printer.SetPrinterIndex(printer.PrinterIndex());
    } catch (const Error&) {
        throw StartupError();
    }
    guarded([this] {
        setGeometry(context_.screen().workArea());
        // The status bar follows hints through event(); see ShowHint.
        setProperty("helpFile", QFileInfo(QCoreApplication::applicationFilePath()).path() + QLatin1Char('/') +
                                    QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                    QStringLiteral(".HLP"));
        ReadPrinterGeometry(context_.printer());
        TabSheet3_->ShowDeviceInfo();
        TabSheet2_->SizePrintAreaBox();
        PageControl1_->setCurrentWidget(TabSheet1_);
        setIdentifierNames(true);
        setPrinterInfo(true);
        PageControl1Change();
        MPrinterName_->setText(context_.printer().PrinterName());
        TabSheet7_->FillWebColorList(1);
    });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    guarded([this] { FormResize(); });
}

void TForm1::FormResize() {
    TabSheet1_->PaintBox1Paint();
    TabSheet2_->PaintBox2Paint();
    TabSheet3_->setLeftPanelWidth(leftPanelWidth(width(), TabSheet3_->splitterWidth()));
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Focus entering the tab control runs the page change too.
    if (watched == PageControl1_ && event->type() == QEvent::FocusIn) PageControl1Change();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::ShowHint(const QString& hint) { StatusBar1_->showMessage(statusPartOfHint(hint)); }

void TForm1::PageControl1Change() {
    QWidget* active = PageControl1_->currentWidget();
    Mdelphi_->setEnabled(active == TabSheet1_);
    Mdelphi_->menuAction()->setEnabled(active == TabSheet1_);
    MprinterInfo_->setEnabled(active == TabSheet2_);
    MprinterInfo_->menuAction()->setEnabled(active == TabSheet2_);
}

void TForm1::Print1Click() {
    QWidget* active = PageControl1_->currentWidget();
    if (active == TabSheet1_) TabSheet1_->PrintColorSamples();
    else if (active == TabSheet2_) TabSheet2_->PrintPrintArea();
    else if (active == TabSheet3_) TabSheet3_->PrintDeviceInfo();
    else if (active == TabSheet4_) TabSheet4_->PrintGradation();
    else if (active == TabSheet5_) TabSheet5_->PrintSpecifiedColors();
    else if (active == TabSheet7_) TabSheet7_->PrintWebColors();
}

void TForm1::Exit1Click() { close(); }

bool TForm1::identifierNamesOn() const { return identifierNames_; }
bool TForm1::printerInfoOn() const { return printerInfo_; }

void TForm1::setIdentifierNames(bool on) {
    identifierNames_ = on;
    MdelphiOn_->setChecked(on);
    MdelphiOff_->setChecked(!on);
}

void TForm1::setPrinterInfo(bool on) {
    printerInfo_ = on;
    MprinterInfoOn_->setChecked(on);
    MprinterInfoOff_->setChecked(!on);
}

void TForm1::MdelphiOnClick() {
    setIdentifierNames(!identifierNames_);
    TabSheet1_->PaintBox1Paint();
}

void TForm1::MprinterInfoOnClick() {
    setPrinterInfo(!printerInfo_);
    TabSheet2_->PaintBox2Paint();
}

void TForm1::PrintSetup1Click() {
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    UpdatePaperCaption();
    TabSheet1_->PaintBox1Paint();
    TabSheet2_->PaintBox2Paint();
    TabSheet3_->ShowDeviceInfo();
}

void TForm1::MPrinterNameClick() {
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    MPrinterName_->setText(context_.printer().PrinterName());
    UpdatePaperCaption();
}

void TForm1::ToolButton5Click() {
    Printer& printer = context_.printer();
    printer.setOrientation(printer.orientation() == Orientation::Landscape ? Orientation::Portrait
                                                                           : Orientation::Landscape);
    UpdatePaperCaption();
    if (PageControl1_->currentWidget() == TabSheet2_) TabSheet2_->PaintBox2Paint();
    if (PageControl1_->currentWidget() == TabSheet4_) TabSheet4_->PaintBox3Paint();
    TabSheet3_->ShowDeviceInfo();
}

void TForm1::UpdatePaperCaption() { Lpaper_->setText(GetPaperName(context_.printer(), context_.screen())); }

void TForm1::MsaveClick() { TabSheet3_->MsaveClick(); }

void TForm1::Msave2Click() { TabSheet3_->Msave2Click(); }

void TForm1::HowtoUseHelp1Click() { openUsageText(context_.shell()); }

void TForm1::K1Click() { openHomePage(context_.shell()); }

void TForm1::About1Click() { showAboutBox(this); }

}  // namespace vex
