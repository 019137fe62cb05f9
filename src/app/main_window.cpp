#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <utility>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QKeySequence>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/about_box.h"
#include "app/help_links.h"
#include "app/hints.h"
#include "app/page_tabs.h"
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
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/sentences.h"
#include "platform/system_printer.h"
#include "widgets/caption_button.h"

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

namespace {

QString pdfPrinterStandsIn() { return QStringLiteral("PDF プリンタを使います。"); }

}  // namespace

QString MainWindow::noPrinterMessage() {
    return QStringLiteral(
        "プリンタの設定が異常を知らせました。\n"
        "「スタート－設定－プリンタ」で設定を確認して下さい。");
}

MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent), context_(platform) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    QFont formFont(installedFace(QStringLiteral("ＭＳ Ｐゴシック")));
    formFont.setPixelSize(12);
    setFont(formFont);
    setHelpContext(this, 1);

    context_.window = this;
    context_.identifierNames = [this] { return identifierNamesOn(); };
    context_.printerInfo = [this] { return printerInfoOn(); };
    context_.updatePaperCaption = [this] { UpdatePaperCaption(); };
    context_.printerChanged = [this] { showPrinterInUse(); };
    context_.createProgressView = [this]() -> std::unique_ptr<ProgressView> {
        return std::make_unique<ProgressDialog>(context_.can, this);
    };

    buildPages();
    buildToolBar();
    buildMenus();
    // Tab goes from the toolbar's paper caption to the tabs, and from there
    // into the page: the pages built later join the focus chain behind the
    // tabs.
    QWidget::setTabOrder(paperCaption_, pageTabs_->tabBar());
    runStartup();
    listenToPrinters();
}

MainWindow::~MainWindow() { context_.printer().removePrintersListener(printersListener_); }

void MainWindow::guarded(const std::function<void()>& command) {
    runGuarded(context_.dialogs(), this, command);
}

namespace {

// The tabs in their order.
enum PageTab : int {
    ColorSamplesTab,
    GradationTab,
    SpecifiedColorsTab,
    WebColorsTab,
    PrintAreaTab,
    DeviceInfoTab,
};

struct PageCaption {
    QString caption;
    QString hint;
    int helpContext;
};

PageCaption pageCaption(int tab) {
    switch (tab) {
    case ColorSamplesTab:
        return {QStringLiteral("色見本の表示"),
                QStringLiteral("色見本を表示します。印刷時は用紙を横に設定し、用紙に収まる大きさに"
                               "調整します。"),
                27};
    case GradationTab:
        return {QStringLiteral("階調見本の表示"), QString(), 163};
    case SpecifiedColorsTab:
        return {QStringLiteral("指定色の表示"), QString(), 265};
    case WebColorsTab:
        return {QStringLiteral("Web色の表示"), QString(), 0};
    case PrintAreaTab:
        return {QStringLiteral("印刷範囲の表示"),
                QStringLiteral("印刷範囲を表示します。表示は長方形と対角線です。"), 61};
    default:
        return {QStringLiteral("画面とプリンターの情報"),
                QStringLiteral("画面とﾌﾟﾘﾝﾀの情報を表示します。"), 10004};
    }
}

}  // namespace

template <typename Page>
Page* MainWindow::builtPage(int tab) const {
    return static_cast<Page*>(pageTabs_->builtPage(tab));
}

QTabWidget* MainWindow::pageTabs() const {
    return pageTabs_;
}
GradationPage* MainWindow::gradationPage() const {
    return static_cast<GradationPage*>(pageTabs_->page(GradationTab));
}
SpecifiedColorPage* MainWindow::specifiedColorPage() const {
    return static_cast<SpecifiedColorPage*>(pageTabs_->page(SpecifiedColorsTab));
}
WebColorPage* MainWindow::webColorPage() const {
    return static_cast<WebColorPage*>(pageTabs_->page(WebColorsTab));
}
PrintAreaPage* MainWindow::printAreaPage() const {
    return static_cast<PrintAreaPage*>(pageTabs_->page(PrintAreaTab));
}
DeviceInfoPage* MainWindow::deviceInfoPage() const {
    return static_cast<DeviceInfoPage*>(pageTabs_->page(DeviceInfoTab));
}

QWidget* MainWindow::makePage(int tab) {
    QWidget* page = nullptr;
    switch (tab) {
    case ColorSamplesTab:
        page = new ColorSamplePage(context_);
        break;
    case GradationTab:
        page = new GradationPage(context_);
        break;
    case SpecifiedColorsTab:
        page = new SpecifiedColorPage(context_);
        break;
    case WebColorsTab:
        page = new WebColorPage(context_);
        break;
    case PrintAreaTab:
        page = new PrintAreaPage(context_);
        break;
    default:
        page = new DeviceInfoPage(context_);
        break;
    }
    const PageCaption caption = pageCaption(tab);
    if (!caption.hint.isEmpty()) setWidgetHint(page, caption.hint, false);
    if (caption.helpContext != 0) setHelpContext(page, caption.helpContext);
    return page;
}

// What the start-up does for a page, done when the page is built.
void MainWindow::preparePage(int tab) {
    switch (tab) {
    case WebColorsTab:
        builtPage<WebColorPage>(tab)->FillWebColorList(1);
        break;
    case PrintAreaTab:
        builtPage<PrintAreaPage>(tab)->SizePrintAreaBox();
        break;
    case DeviceInfoTab: {
        auto* page = builtPage<DeviceInfoPage>(tab);
        page->ShowDeviceInfo();
        page->setLeftPanelWidth(leftPanelWidth(width(), page->splitterWidth()));
        break;
    }
    default:
        break;
    }
}

void MainWindow::buildPages() {
    pageTabs_ = new PageTabs(this);
    pageTabs_->setObjectName(QStringLiteral("PageControl1"));
    setHelpContext(pageTabs_, 1);
    colorSamplePage_ = static_cast<ColorSamplePage*>(makePage(ColorSamplesTab));
    pageTabs_->addBuiltTab(colorSamplePage_, pageCaption(ColorSamplesTab).caption);
    for (int tab = GradationTab; tab <= DeviceInfoTab; ++tab) {
        pageTabs_->addLazyTab(
            pageCaption(tab).caption, [this, tab] { return makePage(tab); },
            [this, tab](QWidget*) { preparePage(tab); });
    }
    setCentralWidget(pageTabs_);
    connect(pageTabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // A page shown for the first time is built first.
        guarded([this, tab] { pageTabs_->page(tab); });
        onPageChanged();
        // Entering the print-area page sizes its box and draws it.
        if (tab == PrintAreaTab) guarded([this] { printAreaPage()->onEntered(); });
    });
    pageTabs_->installEventFilter(this);
    // The keys that change the page, taken before the control with the
    // focus sees them: a combo box or a list would take Ctrl+PgDn as its
    // own and change its entry instead.
    const struct {
        QKeySequence keys;
        int step;
    } pageKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& key : pageKeys) {
        auto* shortcut = new QShortcut(key.keys, this);
        const int step = key.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    }

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setFixedHeight(19);
    statusBar_->setSizeGripEnabled(false);
    setHelpContext(statusBar_, 10000);
    setStatusBar(statusBar_);
}

void MainWindow::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(20, 20));
    toolBar_->setFixedHeight(26);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar_->setStyleSheet(
        QStringLiteral("QToolBar { spacing: 0px; padding: 0px; } "
                       "QToolBar::separator { width: 8px; }"));
    setHelpContext(toolBar_, 59);
    addToolBar(Qt::TopToolBarArea, toolBar_);

    auto addButton = [this](const char* name, int image, const QString& hint, auto handler) {
        auto* action = new QAction(toolbarIcon(image), QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        setActionHint(action, hint, true);
        toolBar_->addAction(action);
        if (QWidget* button = toolBar_->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(name) + QStringLiteral("Button"));
            button->setFixedSize(27, 26);
        }
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };

    toolBar_->addSeparator();
    addButton("ToolButton1", 0, QStringLiteral("印刷|印刷します。"), [this] { onPrintClicked(); });
    toolBar_->addSeparator();
    addButton("ToolButton3", 1, QStringLiteral("用紙|用紙を設定します。"),
              [this] { onPrintSetupClicked(); });
    addButton("ToolButton5", 2, QStringLiteral("ﾀﾃﾖｺ|用紙をﾀﾃ･ﾖｺに変更します。(印刷範囲ﾍﾟｰｼﾞ)"),
              [this] { onOrientationClicked(); });
    toolBar_->addSeparator();
    addButton("ToolButton7", 3, QStringLiteral("情報保存|画面とﾌﾟﾘﾝﾀの情報を保存します。"),
              [this] { onSaveInfoClicked(); });
    toolBar_->addSeparator();
    // The help button shows its hint and does nothing when pressed.
    addButton("ToolButton9", 4, QStringLiteral("ﾍﾙﾌﾟ|ﾍﾙﾌﾟを表示します。"), [] {});
    toolBar_->addSeparator();

    paperCaption_ = new CaptionButton(QStringLiteral("Lpaper"), 4, this);
    paperCaption_->setFixedSize(264, 26);
    setWidgetHint(
        paperCaption_,
        QStringLiteral("印刷用紙の設定|印刷用紙の大きさです。クリックすると、用紙を変更できます。"),
        true);
    connect(paperCaption_, &QToolButton::clicked, this,
            [this] { guarded([this] { onPrintSetupClicked(); }); });
    toolBar_->addWidget(paperCaption_);
    toolBar_->addSeparator();
    addButton("ToolButton4", 5, QStringLiteral("終了|終了します。"), [this] { onExitClicked(); });
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    auto bind = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };

    QMenu* file = makeMenu(this, "File1", QStringLiteral("ファイル(&F)"), 8);
    QAction* print = makeAction(this, "Print1", QStringLiteral("印刷(&P)"), 10,
                                QStringLiteral("現在のページの内容を印刷します。"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(bind(print, [this] { onPrintClicked(); }));
    file->addAction(bind(makeAction(this, "PrintSetup1", QStringLiteral("印刷設定(&R)..."), 10009,
                                    QStringLiteral("用紙の大きさやプリンターの設定をします。")),
                         [this] { onPrintSetupClicked(); }));
    file->addSeparator()->setObjectName(QStringLiteral("N6"));
    file->addAction(bind(makeAction(this, "Msave", QStringLiteral("情報をファイルに保存(&S)"), 62,
                                    QStringLiteral("画面とプリンタの情報をファイルに保存します。")),
                         [this] { onSaveInfoClicked(); }));
    file->addAction(bind(makeAction(this, "Msave2", QStringLiteral("情報ファイルの閲覧(&I)"), 63,
                                    QStringLiteral("情報ファイルを閲覧します。")),
                         [this] { onViewInfoClicked(); }));
    file->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction* exit = makeAction(this, "Exit1", QStringLiteral("終了(&X)"), 12,
                               QStringLiteral("終了します。ご利用ありがとうございました。"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    file->addAction(bind(exit, [this] { onExitClicked(); }));
    bar->addMenu(file);

    QMenu* settings = makeMenu(this, "S1", QStringLiteral("設定(&S)"), 55);
    identifierNamesMenu_ = makeMenu(
        this, "Mdelphi", QStringLiteral("Delphiスタイル表示(&D)"), 55,
        QStringLiteral("色名や模様名をDelphiのスタイルで表示します。(色見本の表示ページ)"));
    identifierNamesOnItem_ = makeAction(this, "MdelphiOn", QStringLiteral("表示する(&Y)"), 55,
                                        QStringLiteral("色名や模様名をDelphiのｽﾀｲﾙで表示します。"));
    identifierNamesOffItem_ =
        makeAction(this, "MdelphiOff", QStringLiteral("表示しない(&N)"), 55,
                   QStringLiteral("色名や模様名をDelphiのｽﾀｲﾙで表示しません。"));
    printerInfoMenu_ =
        makeMenu(this, "MprinterInfo", QStringLiteral("プリンタ情報表示(&P)"), 55,
                 QStringLiteral("プリンタの情報を表示します。(印刷範囲の表示ページ)"));
    printerInfoOnItem_ = makeAction(this, "MprinterInfoOn", QStringLiteral("表示する(&Y)"), 10003,
                                    QStringLiteral("プリンタ情報を表示します。"));
    printerInfoOffItem_ = makeAction(this, "MprinterInfoOff", QStringLiteral("表示しない(&N)"),
                                     10003, QStringLiteral("プリンタ情報を表示しません。"));
    for (QAction* item :
         {identifierNamesOnItem_, identifierNamesOffItem_, printerInfoOnItem_, printerInfoOffItem_})
        item->setCheckable(true);
    // Radio look; the switch handlers below set both items of a pair
    // themselves, so a click on the checked item flips the switch too.
    auto* delphiGroup = new QActionGroup(this);
    delphiGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    delphiGroup->addAction(identifierNamesOnItem_);
    delphiGroup->addAction(identifierNamesOffItem_);
    auto* infoGroup = new QActionGroup(this);
    infoGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    infoGroup->addAction(printerInfoOnItem_);
    infoGroup->addAction(printerInfoOffItem_);
    for (QAction* item : {identifierNamesOnItem_, identifierNamesOffItem_})
        bind(item, [this] { onIdentifierNamesClicked(); });
    for (QAction* item : {printerInfoOnItem_, printerInfoOffItem_})
        bind(item, [this] { onPrinterInfoClicked(); });
    identifierNamesMenu_->addAction(identifierNamesOnItem_);
    identifierNamesMenu_->addAction(identifierNamesOffItem_);
    printerInfoMenu_->addAction(printerInfoOnItem_);
    printerInfoMenu_->addAction(printerInfoOffItem_);
    printerInfoMenu_->setEnabled(false);
    settings->addMenu(identifierNamesMenu_);
    settings->addMenu(printerInfoMenu_);
    bar->addMenu(settings);

    QMenu* help = makeMenu(this, "Help1", QStringLiteral("ヘルプ(&H)"), 1);
    help->addAction(bind(makeAction(this, "HowtoUseHelp1", QStringLiteral("使い方(&H)"), 1,
                                    QStringLiteral("使い方を表示します。")),
                         [this] { onUsageHelpClicked(); }));
    help->addSeparator()->setObjectName(QStringLiteral("N3"));
    help->addAction(bind(makeAction(this, "K1", QStringLiteral("Orvaneホームページ(&K)"), 1,
                                    QStringLiteral("作者ホームページを開きます。")),
                         [this] { onHomePageClicked(); }));
    help->addSeparator()->setObjectName(QStringLiteral("N1"));
    help->addAction(bind(makeAction(this, "About1", QStringLiteral("バージョン情報(&A)..."), 1,
                                    QStringLiteral("バージョン情報を表示します。")),
                         [this] { onAboutClicked(); }));
    bar->addMenu(help);

    printerNameItem_ = makeAction(this, "MPrinterName", QStringLiteral("プリンタ"), 0, QString());
    bind(printerNameItem_, [this] { onPrinterNameClicked(); });
    bar->addAction(printerNameItem_);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    contextMenu_->addAction(bind(makeAction(this, "Print2", QStringLiteral("印刷"), 10,
                                            QStringLiteral("色見本を印刷します。")),
                                 [this] { onPrintClicked(); }));
    contextMenu_->addSeparator()->setObjectName(QStringLiteral("N5"));
    contextMenu_->addAction(
        bind(makeAction(this, "Exit2", QStringLiteral("終了"), 12, QStringLiteral("終了します。")),
             [this] { onExitClicked(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { contextMenu_->popup(mapToGlobal(pos)); });
}

void MainWindow::runStartup() {
    Printer& printer = context_.printer();
    // Asked first: an answer that came while the controls were built is
    // taken in now, and the default printer chosen from it.
    const bool queuesPending = printer.queuesPending();
    try {
        printer.SetPrinterIndex(printer.PrinterIndex());
    } catch (const Error& error) {
        // The default printer cannot be asked for its facts (its print
        // system is gone or silent): the program goes on with the built-in
        // PDF printer and says why, rather than show made-up facts.
        const int pdf = static_cast<int>(printer.Printers().indexOf(SystemPrinter::pdfPrinterName()));
        if (pdf < 0 || printer.PrinterIndex() == pdf) throw StartupError();
        try {
            printer.SetPrinterIndex(pdf);
        } catch (const Error&) {
            throw StartupError();
        }
        startupProblems_ << error.message();
    }
    // A print system that is gone or silent is said once; the built-in PDF
    // printer serves meanwhile. One still being read is waited for by
    // nobody: the window shows with what is known, and its answer (or
    // silence) is taken in when it comes (settleStartup).
    startupSettled_ = !queuesPending;
    if (const QString problem = printer.printSystemProblem(); !problem.isEmpty()) {
        startupProblems_ << joinSentences({problem, pdfPrinterStandsIn()});
    }
    guarded([this] {
        placeInWorkArea(context_.screen().workArea());
        // The status bar follows hints through event(); see ShowHint.
        setProperty("helpFile",
                    QFileInfo(QCoreApplication::applicationFilePath()).path() + QLatin1Char('/') +
                        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                        QStringLiteral(".HLP"));
        ReadPrinterGeometry(context_.printer());
        // The other pages are readied when they are built.
        showDeviceInfo();
        pageTabs_->setCurrentWidget(colorSamplePage_);
        setIdentifierNames(true);
        setPrinterInfo(true);
        onPageChanged();
        printerNameItem_->setText(context_.printer().PrinterName());
    });
}

void MainWindow::placeInWorkArea(const QRect& workArea) {
    // Until the window is framed only its client area can be placed; the
    // frame is fitted when the window first shows.
    setGeometry(workArea);
    pendingWorkArea_ = workArea;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window manager frames the window before it maps it, so its frame
    // is known by the first expose.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    fitFrameToWorkArea();
}

void MainWindow::fitFrameToWorkArea() {
    if (pendingWorkArea_.isNull()) return;
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // No frame (yet): nothing to fit, the client area is the window.
    if (margins.isNull()) return;
    const QRect area = pendingWorkArea_;
    pendingWorkArea_ = QRect();
    setGeometry(area.marginsRemoved(margins));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    guarded([this] { onResized(); });
}

void MainWindow::onResized() {
    colorSamplePage_->paintColorSamples();
    if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
    if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab))
        info->setLeftPanelWidth(leftPanelWidth(width(), info->splitterWidth()));
}

void MainWindow::reportStartupProblems() {
    const QStringList problems = std::exchange(startupProblems_, {});
    if (problems.isEmpty()) return;
    const QString message = problems.join(QLatin1Char('\n'));
    guarded([message] { throw PrinterError(message); });
}

void MainWindow::listenToPrinters() {
    // Printers found on the network (or gone) join the information page's
    // list as they come; the printer setup dialog follows them itself.
    printersListener_ = context_.printer().addPrintersListener([this] {
        if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab)) info->refreshPrinterNames();
        if (!startupSettled_ && !context_.printer().queuesPending()) settleStartup();
    });
}

void MainWindow::settleStartup() {
    startupSettled_ = true;
    Printer& printer = context_.printer();
    if (const QString problem = printer.printSystemProblem(); !problem.isEmpty()) {
        startupProblems_ << joinSentences({problem, pdfPrinterStandsIn()});
        reportStartupProblems();
        return;
    }
    // The PDF printer stood in while the queues were read; the print
    // system's default now takes its place, in the orientation the user
    // may have set meanwhile. Not when the user has opened the printer
    // setup since (the choice is theirs), nor under a running job.
    if (setupOpened_ || printer.Printing()) return;
    if (printer.PrinterName() != SystemPrinter::pdfPrinterName()) return;
    const Orientation orientation = printer.orientation();
    try {
        printer.SetPrinterIndex(-1);
        if (printer.orientation() != orientation) printer.setOrientation(orientation);
    } catch (const Error& error) {
        // The default printer does not answer for its facts: the PDF
        // printer stays, and the reason is said.
        startupProblems_ << joinSentences({error.message(), pdfPrinterStandsIn()});
    }
    guarded([this] {
        showPrinterInUse();
        colorSamplePage_->paintColorSamples();
        if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
        showDeviceInfo();
    });
    reportStartupProblems();
}

void MainWindow::showDeviceInfo() {
    if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab))
        info->ShowDeviceInfo();
    else
        setWindowTitle(DeviceInfoPage::windowTitleFor(context_.printer().PrinterName()));
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Focus entering the tab control runs the page change too.
    if (watched == pageTabs_ && event->type() == QEvent::FocusIn) onPageChanged();
    if (watched == windowHandle() && event->type() == QEvent::Expose) fitFrameToWorkArea();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowHint(const QString& hint) {
    statusBar_->showMessage(statusPartOfHint(hint));
}

void MainWindow::stepPage(int step) {
    const int count = pageTabs_->count();
    pageTabs_->setCurrentIndex((pageTabs_->currentIndex() + step + count) % count);
    // The focus goes to the tabs, from where Tab enters the new page.
    pageTabs_->tabBar()->setFocus(Qt::TabFocusReason);
}

void MainWindow::onPageChanged() {
    const int active = pageTabs_->currentIndex();
    identifierNamesMenu_->setEnabled(active == ColorSamplesTab);
    identifierNamesMenu_->menuAction()->setEnabled(active == ColorSamplesTab);
    printerInfoMenu_->setEnabled(active == PrintAreaTab);
    printerInfoMenu_->menuAction()->setEnabled(active == PrintAreaTab);
}

void MainWindow::onPrintClicked() {
    switch (pageTabs_->currentIndex()) {
    case ColorSamplesTab:
        colorSamplePage_->PrintColorSamples();
        break;
    case PrintAreaTab:
        printAreaPage()->PrintPrintArea();
        break;
    case DeviceInfoTab:
        deviceInfoPage()->PrintDeviceInfo();
        break;
    case GradationTab:
        gradationPage()->PrintGradation();
        break;
    case SpecifiedColorsTab:
        specifiedColorPage()->PrintSpecifiedColors();
        break;
    case WebColorsTab:
        webColorPage()->PrintWebColors();
        break;
    default:
        break;
    }
}

void MainWindow::onExitClicked() {
    close();
}

bool MainWindow::identifierNamesOn() const {
    return identifierNames_;
}
bool MainWindow::printerInfoOn() const {
    return printerInfo_;
}

void MainWindow::setIdentifierNames(bool on) {
    identifierNames_ = on;
    identifierNamesOnItem_->setChecked(on);
    identifierNamesOffItem_->setChecked(!on);
}

void MainWindow::setPrinterInfo(bool on) {
    printerInfo_ = on;
    printerInfoOnItem_->setChecked(on);
    printerInfoOffItem_->setChecked(!on);
}

void MainWindow::onIdentifierNamesClicked() {
    setIdentifierNames(!identifierNames_);
    colorSamplePage_->paintColorSamples();
}

void MainWindow::onPrinterInfoClicked() {
    setPrinterInfo(!printerInfo_);
    if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
}

void MainWindow::onPrintSetupClicked() {
    setupOpened_ = true;
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    UpdatePaperCaption();
    colorSamplePage_->paintColorSamples();
    if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
    showDeviceInfo();
    showPrinterInUse();
}

void MainWindow::onPrinterNameClicked() {
    setupOpened_ = true;
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    showPrinterInUse();
}

void MainWindow::showPrinterInUse() {
    // Whichever command changed the printer, nothing on screen may name
    // another printer or paper than the next print uses.
    const QString name = context_.printer().PrinterName();
    setWindowTitle(DeviceInfoPage::windowTitleFor(name));
    printerNameItem_->setText(name);
    UpdatePaperCaption();
}

void MainWindow::onOrientationClicked() {
    Printer& printer = context_.printer();
    printer.setOrientation(printer.orientation() == Orientation::Landscape
                               ? Orientation::Portrait
                               : Orientation::Landscape);
    UpdatePaperCaption();
    if (pageTabs_->currentIndex() == PrintAreaTab) printAreaPage()->paintPrintArea();
    if (pageTabs_->currentIndex() == GradationTab) gradationPage()->paintGradation();
    showDeviceInfo();
}

void MainWindow::UpdatePaperCaption() {
    paperCaption_->setText(GetPaperName(context_.printer(), context_.screen()));
}

void MainWindow::onSaveInfoClicked() {
    deviceInfoPage()->saveInfoFileAs();
}

void MainWindow::onViewInfoClicked() {
    deviceInfoPage()->viewInfoFile();
}

void MainWindow::onUsageHelpClicked() {
    openUsageText(context_.shell());
}

void MainWindow::onHomePageClicked() {
    openHomePage(context_.shell());
}

void MainWindow::onAboutClicked() {
    showAboutBox(this);
}

}  // namespace vex
