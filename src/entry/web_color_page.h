#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QSpinBox;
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
// right the sheet of the selected colours in a paint box (`PaintBox7`).
class WebColorPage : public QWidget {
    Q_OBJECT
  public:
    explicit WebColorPage(AppContext& context, QWidget* parent = nullptr);

    // Puts list kind 1 ... 6 of the web colour catalogue into the list,
    // nothing selected.
    void FillWebColorList(int kind);

    void onLabelModeChanged();
    void onSelectionChanged();
    void onSelectAllClicked();
    void onSelectNoneClicked();
    void onListColumnsChanged();
    // Draws the sheet on the screen now; with nothing selected the box
    // keeps what it shows.
    void paintWebColors();
    void PrintWebColors();

    PaintBox* paintBox() const { return paintBox_; }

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

    QWidget* leftPanel_;
    QWidget* sheetPanel_;
    QWidget* settingsPanel_;
    QWidget* listPanel_;
    QLabel* labelModeLabel_;
    QComboBox* labelMode_;
    QToolButton* showButton_;
    QLabel* gridSizeLabel_;
    QLabel* gridRowsLabel_;
    QSpinBox* gridRows_;
    QLabel* gridColumnsLabel_;
    QSpinBox* gridColumns_;
    QLabel* selectedCount_;
    QToolButton* selectAllButton_;
    QToolButton* selectNoneButton_;
    QLabel* listColumnsLabel_;
    QSpinBox* listColumns_;
    ColumnListBox* colorList_;
    PaintBox* paintBox_;
};

}  // namespace vex
