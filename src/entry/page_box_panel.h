#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace vex {

class Canvas;
class Dialogs;
class PaintBox;
class Printer;

// The size of the page-shaped box of the printer's landscape page in a
// panel of the given size; the printer's orientation is left as it was.
QSize landscapePageBoxSize(Printer& printer, QSize panel);

// The right-hand panel of a sheet page (`PanelS4R`, `PanelS5R`) holding the
// sheet's page-shaped paint box. The box is fitted to the shape of the
// printer's landscape page whenever the panel changes size and at every
// drawing; the printer is in landscape while the sheet is drawn and back
// in its own orientation afterwards.
class PageBoxPanel : public QWidget {
    Q_OBJECT
  public:
    PageBoxPanel(const QString& panelName, const QString& boxName, Printer& printer,
                 Dialogs& dialogs, QWidget* parent = nullptr);

    // Draws the sheet on a box of the given size.
    std::function<void(Canvas&, QSize)> drawSheet;

    // Fits the box and draws it now.
    void paintNow();

    // The size of the page-shaped box in a panel of the given size.
    QSize boxSize(QSize panel) const;
    // Draws on a canvas of the box's size as on the screen: the printer in
    // landscape, the box painted white, then the drawing.
    void drawAsOnScreen(Canvas& canvas, QSize box,
                        const std::function<void(Canvas&, QSize)>& draw) const;

    PaintBox* paintBox() const { return box_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();
    // fit() where no error may escape: a resize, a queued call.
    void refitQuietly();
    void paintScreen(Canvas& canvas);

    Printer& printer_;
    PaintBox* box_;
};

}  // namespace vex
