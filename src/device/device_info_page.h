#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "device/info_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QSplitter;

namespace vex {
class PrinterStatusGroup;
}

namespace vex {

struct AppContext;

// The screen and printer information page (`TabSheet3`): the screen half
// (`PanelL`) and the printer half (`PanelR`), split by `Splitter1`. Its
// controls are refilled by ShowDeviceInfo; the information file is written
// from them as they stand, typed text included.
class DeviceInfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit DeviceInfoPage(AppContext& context, QWidget* parent = nullptr);

    void ShowDeviceInfo();
    // Names the printer profile the proof view is made with and where it
    // came from ("なし" while the view is off); part of ShowDeviceInfo.
    void showProofProfile();
    // Lists the printers again after the printer object's list changed by
    // itself (a printer found on the network, or gone), keeping the printer
    // shown as chosen.
    void refreshPrinterNames();
    // The main window's title that ShowDeviceInfo sets: the printer in use.
    static QString windowTitleFor(const QString& printerName);
    void PrintDeviceInfo();
    // Writes the information file under the full name; errors propagate.
    bool WriteInfoFile(const QString& fileName);
    void saveInfoFileAs();
    void viewInfoFile();

    // Event handlers of the page's controls.
    void onEntered();
    void onHalfClicked();
    void onScreenFontClicked();
    void onPrinterFontClicked();
    void onScreenSampleLabelClicked();
    void onPrinterSampleLabelClicked();

    // Gives the screen half the width; the printer half takes the rest. A
    // page that is not shown gets the width when it is next laid out.
    // Neither half gets narrower than its controls: where the window is too
    // small for that, the page scrolls.
    void setLeftPanelWidth(int width);
    int splitterWidth() const;

    QWidget* screenHalf() const { return screenHalf_; }
    // The current printer's state and supplies (`GBPstatus`).
    PrinterStatusGroup* statusGroup() const { return statusGroup_; }

    // The values of the page's controls, as the information file records them.
    DeviceInfoValues values() const;

    // The running program's full file name; the view and print commands
    // write their file beside it, or into the user's data folder when the
    // program's folder is not writable (ownFilesFolder). Tests point it
    // elsewhere.
    void setProgramFilePath(const QString& path) { programFilePath_ = path; }
    const QString& programFilePath() const { return programFilePath_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildScreenHalf();
    QWidget* buildPrinterHalf();
    void fillFontLists();
    void guarded(const std::function<void()>& handler);
    QString programFolder() const;
    // The program's own file with that extension (".inf", ".INF").
    QString ownFileName(const QString& extension) const;
    void applyLeftPanelWidth();
    // The screen half's width: the one given, but never less than its controls.
    int screenHalfWidth() const;

    AppContext& context_;
    QString programFilePath_;
    QSplitter* splitter_;
    QScrollArea* scroller_ = nullptr;
    QWidget* screenHalf_ = nullptr;
    QWidget* printerHalf_ = nullptr;
    // The width the main window last gave the screen half; a splitter drag ends it.
    std::optional<int> leftPanelWidth_;

    QLineEdit* screenResolution_ = nullptr;
    QLabel* screenScale_ = nullptr;  // the scale beside the resolution
    QLineEdit* screenProfile_ = nullptr;  // the screen's colour profile, described
    QLineEdit* screenWidth_ = nullptr;
    QLineEdit* screenHeight_ = nullptr;
    QLineEdit* iconFont_ = nullptr;
    QLineEdit* screenFontSample_ = nullptr;
    QLabel* screenFontCount_ = nullptr;
    QListWidget* screenFonts_ = nullptr;

    QLineEdit* printerResolution_ = nullptr;
    QLineEdit* printerColor_ = nullptr;
    QLineEdit* printableWidth_ = nullptr;
    QLineEdit* printableHeight_ = nullptr;
    QLineEdit* paperWidth_ = nullptr;
    QLineEdit* paperHeight_ = nullptr;
    QLineEdit* marginLeft_ = nullptr;
    QLineEdit* marginTop_ = nullptr;
    QLineEdit* paperSize_ = nullptr;
    QComboBox* paperNames_ = nullptr;
    QComboBox* printerNames_ = nullptr;
    QLineEdit* printerFontSample_ = nullptr;
    QLabel* printerFontCount_ = nullptr;
    QListWidget* printerFonts_ = nullptr;
    QLabel* proofProfile_ = nullptr;  // the proof view's printer profile
    QLabel* proofOriginCaption_ = nullptr;
    QLabel* proofOrigin_ = nullptr;   // where it came from
    PrinterStatusGroup* statusGroup_ = nullptr;
};

// The width of the screen half for a main window of the given client width:
// (client width − splitter width) div 2.
int leftPanelWidth(int clientWidth, int splitterWidth);

// The text of both font samples after a refill.
QString fontSampleText();

// What the page shows of a printer whose jobs ask for `colorMode`:
// "カラー" or "モノクロ"; nothing when the printer names no mode.
QString colorPrintingText(const QString& colorMode);

}  // namespace vex
