#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace vex {

struct AppContext;
class Canvas;
class ColumnListBox;
class PaintBox;
struct WebColorSelection;
struct WebGridSettings;

// The web colour page: on the left the label mode, the grid's rows and
// columns and the multiple-selection list of the 140 web colours; on the
// right the sheet of the selected colours in `PaintBox7`.
class WebColorPage : public QWidget {
    Q_OBJECT
  public:
    explicit WebColorPage(AppContext& context, QWidget* parent = nullptr);

    // Puts list kind 1 ... 6 of the web colour catalogue into the list,
    // nothing selected.
    void FillWebColorList(int kind);

    void CBwebcolorNameChange();
    void ListBoxWebNameClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpinEdit2Change();
    // Draws the sheet on the screen now; with nothing selected the box
    // keeps what it shows.
    void PaintBox7Paint();
    void PrintWebColors();

    PaintBox* paintBox() const { return PaintBox7_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void drawScreen(Canvas& canvas);
    // Places the box as a landscape page-shaped box on its panel; false
    // when nothing is selected (the box then stays as it is).
    bool fitPaintBox();
    QList<int> selectedRows() const;
    WebGridSettings gridSettings() const;
    WebColorSelection selection() const;
    // Runs a change of the list made by the program, not the user.
    void changeListQuietly(const std::function<void()>& change);

    AppContext& context_;
    bool changingList_ = false;

    QSplitter* Splitter4_;
    QWidget* PanelT7L_;
    QWidget* PanelT7R_;
    QSplitter* Splitter5_;
    QWidget* PanelT7LT_;
    QWidget* PanelT7LB_;
    QLabel* Label17_;
    QComboBox* CBwebcolorName_;
    QToolButton* SBwebcolordisp_;
    QLabel* Label19_;
    QLabel* Label20_;
    QSpinBox* SEwebTATE_;
    QLabel* Label21_;
    QSpinBox* SEwebYOKO_;
    QLabel* Lwebcolor_;
    QToolButton* SpeedButton1_;
    QToolButton* SpeedButton2_;
    QLabel* Label18_;
    QSpinBox* SpinEdit2_;
    ColumnListBox* ListBoxWebName_;
    PaintBox* PaintBox7_;
};

}  // namespace vex
