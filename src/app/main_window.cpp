#include "app/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QTabBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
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
#include "app/window_commands.h"
#include "app/window_pages.h"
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
#include "printing/system_printer.h"
#include "platform/shown_text.h"

namespace vex {

QString MainWindow::noPrinterMessage() {
    return QStringLiteral(
        "プリンタの設定が異常を知らせました。\n"
        "「スタート－設定－プリンタ」で設定を確認して下さい。");
}

MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent), context_(platform), proofView_(context_) {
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
    context_.printerChanged = [this] {
        showPrinterInUse();
        // The proof is of the printer it was made for: the view follows the
        // new printer through its own profile.
        if (proofView_.active() || proofView_.turningOn()) followPrinterWithProof();
    };
    context_.colourProof = [this] { return proofView_.active(); };
    context_.proofProfile = [this] { return proofView_.profile(); };
    context_.gamutMarks = [this] { return proofView_.gamutMarks(); };
    context_.createProgressView = [this]() -> std::unique_ptr<ProgressView> {
        return std::make_unique<ProgressDialog>(context_.can, this);
    };

    buildPages();
    const WindowCommands commands =
        buildWindowCommands(*this, [this](Command command) { runCommand(command); });
    paperCaption_ = commands.paperCaption;
    identifierNamesMenu_ = commands.identifierNamesMenu;
    identifierNamesOnItem_ = commands.identifierNamesOnItem;
    identifierNamesOffItem_ = commands.identifierNamesOffItem;
    printerInfoMenu_ = commands.printerInfoMenu;
    printerInfoOnItem_ = commands.printerInfoOnItem;
    printerInfoOffItem_ = commands.printerInfoOffItem;
    printerNameItem_ = commands.printerNameItem;
    commands_ = commands;
    showProofView();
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

void MainWindow::buildPages() {
    pageTabs_ = new PageTabs(this);
    pageTabs_->setObjectName(QStringLiteral("PageControl1"));
    setHelpContext(pageTabs_, 1);
    // The colour samples are built now, the other pages when first needed.
    colorSamplePage_ = static_cast<ColorSamplePage*>(makeWindowPage(ColorSamplesTab, context_));
    pageTabs_->addBuiltTab(colorSamplePage_, windowPage(ColorSamplesTab).caption);
    for (int tab = GradationTab; tab < PageTabCount; ++tab) {
        pageTabs_->addLazyTab(
            windowPage(tab).caption, [this, tab] { return makeWindowPage(tab, context_); },
            [this, tab](QWidget* page) { windowPage(tab).prepare(page, width()); });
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
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setFixedHeight(19);
    statusBar_->setSizeGripEnabled(false);
    setHelpContext(statusBar_, 10000);
    setStatusBar(statusBar_);
}

void MainWindow::runCommand(Command command) {
    // A page change guards the building and entering of the page itself.
    if (command == Command::NextPage) return stepPage(1);
    if (command == Command::PreviousPage) return stepPage(-1);
    guarded([this, command] {
        switch (command) {
        case Command::Print: return onPrintClicked();
        case Command::PrintSetup: return onPrintSetupClicked();
        case Command::Orientation: return onOrientationClicked();
        case Command::SaveInfo: return onSaveInfoClicked();
        case Command::ViewInfo: return onViewInfoClicked();
        case Command::Exit: return onExitClicked();
        case Command::IdentifierNames: return onIdentifierNamesClicked();
        case Command::PrinterInfo: return onPrinterInfoClicked();
        case Command::UsageHelp: return onUsageHelpClicked();
        case Command::HomePage: return onHomePageClicked();
        case Command::About: return onAboutClicked();
        case Command::PrinterName: return onPrinterNameClicked();
        case Command::ProofView: return onProofViewClicked();
        case Command::GamutMarks: return onGamutMarksClicked();
        case Command::IntentPerceptual: return onIntentClicked(RenderingIntent::Perceptual);
        case Command::IntentRelative: return onIntentClicked(RenderingIntent::RelativeColorimetric);
        case Command::IntentSaturation: return onIntentClicked(RenderingIntent::Saturation);
        case Command::IntentAbsolute: return onIntentClicked(RenderingIntent::AbsoluteColorimetric);
        case Command::BlackPointCompensation: return onBlackPointClicked();
        case Command::ChoosePrinterProfile: return onPrinterProfileClicked();
        case Command::ForgetPrinterProfile: return onForgetPrinterProfileClicked();
        case Command::NextPage:
        case Command::PreviousPage:
        case Command::Nothing: return;
        }
    });
}

void MainWindow::placeInWorkArea(const QRect& workArea) {
    // On Wayland a client knows neither the desktop's panels (Qt's work
    // area is the whole screen) nor where the compositor puts its window:
    // a window the size of the screen would reach under a panel or past the
    // screen's edge. The compositor fills its work area with the window
    // when asked to maximise it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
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
    const int tab = pageTabs_->currentIndex();
    if (tab < 0 || tab >= PageTabCount) return;
    windowPage(tab).print(pageTabs_->page(tab));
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
    const QString before = context_.printer().PrinterName();
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    UpdatePaperCaption();
    colorSamplePage_->paintColorSamples();
    if (auto* printArea = builtPage<PrintAreaPage>(PrintAreaTab)) printArea->paintPrintArea();
    showDeviceInfo();
    showSetupResult(before);
}

void MainWindow::onPrinterNameClicked() {
    setupOpened_ = true;
    const QString before = context_.printer().PrinterName();
    if (!context_.dialogs().printerSetup(context_.printer(), this)) return;
    showSetupResult(before);
}

void MainWindow::showSetupResult(const QString& printerBefore) {
    // Another printer chosen in the dialog is a printer change like any
    // other (the proof view of the one before ends with it).
    if (context_.printer().PrinterName() != printerBefore)
        context_.printerChanged();
    else
        showPrinterInUse();
}

void MainWindow::showPrinterInUse() {
    // Whichever command changed the printer, nothing on screen may name
    // another printer or paper than the next print uses.
    const QString name = context_.printer().PrinterName();
    setWindowTitle(DeviceInfoPage::windowTitleFor(name));
    printerNameItem_->setText(shownText(name));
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
