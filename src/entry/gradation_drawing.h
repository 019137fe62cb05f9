#pragma once

#include <QSize>
#include <QString>

#include "sheets/gradation_rows.h"

namespace vex {

struct AppContext;
class Canvas;

// What the gradation sheet reads from its controls: the start text "$" +
// the red, green and blue edits, the interval text "$" + the interval
// edit, and the spin box's count.
struct GradationInputs {
    QString startText = QStringLiteral("$000000");
    QString intervalText = QStringLiteral("$FF");
    int count = 1;
};

// The inputs read as values: the two texts as hexadecimal colour texts.
GradationValues readGradationValues(const GradationInputs& inputs);

// The gradation sheet's routines, shared by the page and the command line.

// `paintGradation` on a box of `box` pixels: the printer in landscape for
// the drawing, the box painted white, the header read afresh, the rows.
void drawGradationScreen(AppContext& context, Canvas& canvas, QSize box,
                         const GradationInputs& inputs);

// `PrintGradation`: one landscape page in a job without title of its own,
// progress view or cancel; the job ends and the orientation comes back
// whatever happens.
void printGradation(AppContext& context, const GradationInputs& inputs);

}  // namespace vex
