#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>

#include "sheets/web_color_sheet.h"

namespace vex {

struct AppContext;
class Canvas;

// The selected colours of the web colour list, in list order: their texts
// in the label mode's form and their bare codes.
struct WebColorSelection {
    QStringList texts;
    QStringList codes;
    bool empty() const { return codes.isEmpty(); }
};

// The selection made of the rows of a list that shows the label mode's
// list kind; rows outside the list are ignored.
WebColorSelection webColorSelection(int labelMode, const QList<int>& rows);

// The label mode, rows and columns as they are now.
using WebGridReader = std::function<WebGridSettings()>;

// The web colour sheet's routines, shared by the page and the command line.

// The page-shaped box on a panel of `panel` pixels, in the proportions of
// the landscape page.
QRect webColorBox(AppContext& context, QSize panel);

// The screen drawing into a box of `box` pixels, the header read afresh.
void drawWebColorScreen(AppContext& context, Canvas& canvas, QSize box,
                        const WebColorSelection& selection, const WebGridReader& grid);

// `PrintWebColors`: one landscape page through the progress print job,
// the bar stepping through every selected colour. With nothing selected
// the job is abandoned, so no empty page comes out.
void printWebColors(AppContext& context, const WebColorSelection& selection,
                    const WebGridReader& grid);

}  // namespace vex
