#pragma once

#include <QWidget>

class QSplitter;

namespace vex {

struct AppContext;

// The screen and printer information page: the screen half `PanelL` and
// the printer half `PanelR`, split by `Splitter1`.
class DeviceInfoPage : public QWidget {
    Q_OBJECT
public:
    explicit DeviceInfoPage(AppContext& context, QWidget* parent = nullptr);

    void ShowDeviceInfo();
    void PrintDeviceInfo();

    // Gives `PanelL` the width; `PanelR` takes the rest.
    void setLeftPanelWidth(int width);
    int splitterWidth() const;

    QWidget* panelL() const { return PanelL_; }

private:
    AppContext& context_;
    QSplitter* Splitter1_;
    QWidget* PanelL_;
    QWidget* PanelR_;
};

// The width of `PanelL` for a main window of the given client width:
// (client width − splitter width) div 2.
int leftPanelWidth(int clientWidth, int splitterWidth);

}  // namespace vex
