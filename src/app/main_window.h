#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/app_context.h"

class QAction;
class QActionGroup;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace vex {

class ColorSamplePage;
class DeviceInfoPage;
class GradationPage;
class PrintAreaPage;
class SpecifiedColorPage;
class WebColorPage;

// Raised by the start-up when no printer can be selected.
class StartupError : public std::runtime_error {
public:
    StartupError() : std::runtime_error("no printer") {}
};

// The main window: toolbar, the six pages, status bar, menus and the
// routing of every command to the page that serves it.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up (`FormCreate`); throws StartupError when no printer
    // can be selected.
    explicit TForm1(Platform platform, QWidget* parent = nullptr);
    ~TForm1() override;

    // The message of the start-up failure.
    static QString noPrinterMessage();

    // `can`, the cancel request of a running print job.
    bool& can() { return context_.can; }
    AppContext& context() { return context_; }

    // Commands.
    void Print1Click();
    void Exit1Click();
    void MdelphiOnClick();
    void MprinterInfoOnClick();
    void PageControl1Change();
    void PrintSetup1Click();
    void MPrinterNameClick();
    void ToolButton5Click();
    void UpdatePaperCaption();
    void ShowHint(const QString& hint);
    void MsaveClick();
    void Msave2Click();
    void HowtoUseHelp1Click();
    void K1Click();
    void About1Click();

    bool identifierNamesOn() const;
    bool printerInfoOn() const;

    ColorSamplePage* colorSamplePage() const { return TabSheet1_; }
    PrintAreaPage* printAreaPage() const { return TabSheet2_; }
    DeviceInfoPage* deviceInfoPage() const { return TabSheet3_; }
    GradationPage* gradationPage() const { return TabSheet4_; }
    SpecifiedColorPage* specifiedColorPage() const { return TabSheet5_; }
    WebColorPage* webColorPage() const { return TabSheet7_; }
    QTabWidget* pageControl() const { return PageControl1_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void buildMenus();
    void buildToolBar();
    void buildPages();
    // Runs a command inside the guard of the standard error report.
    void guarded(const std::function<void()>& command);
    void setIdentifierNames(bool on);
    void setPrinterInfo(bool on);

    AppContext context_;

    QToolBar* ToolBar1_ = nullptr;
    QToolButton* Lpaper_ = nullptr;
    QTabWidget* PageControl1_ = nullptr;
    QStatusBar* StatusBar1_ = nullptr;
    ColorSamplePage* TabSheet1_ = nullptr;
    PrintAreaPage* TabSheet2_ = nullptr;
    DeviceInfoPage* TabSheet3_ = nullptr;
    GradationPage* TabSheet4_ = nullptr;
    SpecifiedColorPage* TabSheet5_ = nullptr;
    WebColorPage* TabSheet7_ = nullptr;

    QMenu* Mdelphi_ = nullptr;
    QMenu* MprinterInfo_ = nullptr;
    QAction* MdelphiOn_ = nullptr;
    QAction* MdelphiOff_ = nullptr;
    QAction* MprinterInfoOn_ = nullptr;
    QAction* MprinterInfoOff_ = nullptr;
    QAction* MPrinterName_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    bool identifierNames_ = true;
    bool printerInfo_ = true;
};

}  // namespace vex
