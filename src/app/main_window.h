#pragma once

#include <QMainWindow>
#include <memory>

#include "app/page_tabs.h"
#include "app/proof_view.h"
#include "app/window_commands.h"
#include "platform/app_context.h"

class QAction;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace vex {

class ColorSamplePage;
class DeviceInfoPage;
enum class Command;
class GradationPage;
class PrintAreaPage;
class SpecifiedColorPage;
class WebColorPage;

// Raised by the start-up when no printer can be selected.
class StartupError : public std::runtime_error {
  public:
    StartupError() : std::runtime_error("no printer") {}
};

// The main window: its frame, the six pages (window_pages.h), the status
// bar, the menus and toolbar (window_commands.h), and the routing of every
// command to the page that serves it.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Runs the start-up (`runStartup`); throws StartupError when no printer
    // can be selected.
    explicit MainWindow(Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The message of the start-up failure.
    static QString noPrinterMessage();
    // Reports, once, what the start-up found wrong but could go on without
    // (a print system that is gone, a default printer that does not
    // answer); the start-up calls it once the window shows.
    void reportStartupProblems();

    // `can`, the cancel request of a running print job.
    bool& can() { return context_.can; }
    AppContext& context() { return context_; }

    // Commands.
    void onPrintClicked();
    void onExitClicked();
    void onIdentifierNamesClicked();
    void onPrinterInfoClicked();
    void onPageChanged();
    // Makes the next (1) or the previous (-1) page active, round the end.
    void stepPage(int step);
    void onPrintSetupClicked();
    void onPrinterNameClicked();
    void onOrientationClicked();
    void UpdatePaperCaption();
    void ShowHint(const QString& hint);
    void onSaveInfoClicked();
    void onViewInfoClicked();
    void onUsageHelpClicked();
    void onHomePageClicked();
    void onAboutClicked();

    // The proof view's switches (設定 menu); turning the view on finishes
    // once the printer's profile is found (proofView().turningOn()).
    void onProofViewClicked();
    void onGamutMarksClicked();
    void onIntentClicked(RenderingIntent intent);
    void onBlackPointClicked();
    // Chooses the profile file for the current printer (a file prompt; the
    // file must be a printer's profile) and remembers it; forgets it.
    void onPrinterProfileClicked();
    void onForgetPrinterProfileClicked();
    ProofView& proofView() { return proofView_; }

    bool identifierNamesOn() const;
    bool printerInfoOn() const;

    // The pages. All but the colour samples are built when first shown or
    // first asked for here.
    ColorSamplePage* colorSamplePage() const { return colorSamplePage_; }
    PrintAreaPage* printAreaPage() const;
    DeviceInfoPage* deviceInfoPage() const;
    GradationPage* gradationPage() const;
    SpecifiedColorPage* specifiedColorPage() const;
    WebColorPage* webColorPage() const;
    QTabWidget* pageTabs() const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void runStartup();
    void onResized();
    void buildPages();
    // Runs the command of a menu item, toolbar button or key.
    void runCommand(Command command);
    // The page of a tab if it has been built, else nullptr.
    template <typename Page>
    Page* builtPage(int tab) const {
        return static_cast<Page*>(pageTabs_->builtPage(tab));
    }
    // Refreshes the information page, or, before it is built, the window
    // title that it keeps.
    void showDeviceInfo();
    // Names the printer in use in the title and the menu-bar printer item,
    // and its paper in the paper caption.
    void showPrinterInUse();
    // After the printer setup dialog's OK: what the printer then is, as a
    // printer change when it is another than `printerBefore`.
    void showSetupResult(const QString& printerBefore);
    void listenToPrinters();
    // Once the print system's first reading of its queues has ended (they
    // came, or the time limit passed): the default printer takes the PDF
    // printer's place unless the user has opened the printer setup since,
    // or what went wrong is said.
    void settleStartup();
    // Runs a command inside the guard of the standard error report.
    void guarded(const std::function<void()>& command);
    void setIdentifierNames(bool on);
    void setPrinterInfo(bool on);
    // Shows the proof view's state on its items and repaints the sheets.
    void showProofView();
    // Makes the view anew, while on, after the printer's profile changed.
    void remakeProofView();
    // Remakes the proof view for the printer now chosen; the status bar
    // says which profile it shows, or why it cannot.
    void followPrinterWithProof();
    // The status bar's and the sheets' tooltip's words for the proof.
    void showProofSummary();
    // Gives the window the work area: its frame, title bar included, where a
    // window manager draws one; on Wayland, the compositor's maximised window.
    void placeInWorkArea(const QRect& workArea);
    void fitFrameToWorkArea();

    AppContext context_;
    ProofView proofView_;
    // What the status bar last said of the proof, so that it is said once.
    QString shownProofSummary_;
    // The work area the frame still has to be fitted to once the window
    // manager has framed the window; empty once fitted.
    QRect pendingWorkArea_;

    QToolButton* paperCaption_ = nullptr;
    PageTabs* pageTabs_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    ColorSamplePage* colorSamplePage_ = nullptr;

    QMenu* identifierNamesMenu_ = nullptr;
    QMenu* printerInfoMenu_ = nullptr;
    QAction* identifierNamesOnItem_ = nullptr;
    QAction* identifierNamesOffItem_ = nullptr;
    QAction* printerInfoOnItem_ = nullptr;
    QAction* printerInfoOffItem_ = nullptr;
    QAction* printerNameItem_ = nullptr;
    WindowCommands commands_;
    bool identifierNames_ = true;
    bool printerInfo_ = true;
    int printersListener_ = 0;
    QStringList startupProblems_;
    bool startupSettled_ = false;
    bool setupOpened_ = false;  // the user has opened the printer setup
};

}  // namespace vex
