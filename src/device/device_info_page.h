#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "device/info_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSplitter;

namespace vex {

struct AppContext;

// The screen and printer information page: the screen half `PanelL` and
// the printer half `PanelR`, split by `Splitter1`. Its controls are refilled
// by ShowDeviceInfo; the information file is written from them as they
// stand, typed text included.
class DeviceInfoPage : public QWidget {
    Q_OBJECT
  public:
    explicit DeviceInfoPage(AppContext& context, QWidget* parent = nullptr);

    void ShowDeviceInfo();
    void PrintDeviceInfo();
    // Writes the information file under the full name; errors propagate.
    bool WriteInfoFile(const QString& FileName);
    void MsaveClick();
    void Msave2Click();

    // Event handlers of the page's controls.
    void TabSheet3Enter();
    void PanelLBClick();
    void LBscreenClick();
    void LBprinterClick();
    void Label9Click();
    void LPfontDClick();

    // Gives `PanelL` the width; `PanelR` takes the rest. A page that is not
    // shown gets the width when it is next laid out.
    void setLeftPanelWidth(int width);
    int splitterWidth() const;

    QWidget* panelL() const { return PanelL_; }

    // The values of the page's controls, as the information file records them.
    DeviceInfoValues values() const;

    // The running program's full file name; the view and print commands
    // write their file beside it. Tests point it elsewhere.
    void setProgramFilePath(const QString& path) { programFilePath_ = path; }
    const QString& programFilePath() const { return programFilePath_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* buildScreenHalf();
    QWidget* buildPrinterHalf();
    void fillFontLists();
    void guarded(const std::function<void()>& handler);
    QString programFolder() const;
    void applyLeftPanelWidth();

    AppContext& context_;
    QString programFilePath_;
    QSplitter* Splitter1_;
    QWidget* PanelL_ = nullptr;
    QWidget* PanelR_ = nullptr;
    // The width the main window last gave `PanelL`; a splitter drag ends it.
    std::optional<int> leftPanelWidth_;

    QLineEdit* ESpixels_ = nullptr;
    QLineEdit* ESwidth_ = nullptr;
    QLineEdit* ESheight_ = nullptr;
    QLineEdit* ESicon_ = nullptr;
    QLineEdit* ESfontD_ = nullptr;
    QLabel* LSFontNo_ = nullptr;
    QListWidget* LBscreen_ = nullptr;

    QLineEdit* EPpixels_ = nullptr;
    QLineEdit* EPwidth_ = nullptr;
    QLineEdit* EPheight_ = nullptr;
    QLineEdit* EPpaperwidth_ = nullptr;
    QLineEdit* EPpaperheight_ = nullptr;
    QLineEdit* EPyohakuL_ = nullptr;
    QLineEdit* EPyohakuY_ = nullptr;
    QLineEdit* EPpaper_ = nullptr;
    QComboBox* Eppapername_ = nullptr;
    QComboBox* CBPname_ = nullptr;
    QLineEdit* EPfontD_ = nullptr;
    QLabel* LPFontNo_ = nullptr;
    QListWidget* LBprinter_ = nullptr;
};

// The width of `PanelL` for a main window of the given client width:
// (client width − splitter width) div 2.
int leftPanelWidth(int clientWidth, int splitterWidth);

// The text of both font samples after a refill.
QString fontSampleText();

}  // namespace vex
