#pragma once

#include <QSize>
#include <QStringList>

namespace vex {

struct AppContext;
class Canvas;

// The specified-colour sheet's routines, shared by the page and the
// command line. An item that is not a number stops the drawing at its row:
// the rows above it stay drawn and NotAnIntegerError is raised afterwards.

// `paintSpecifiedColors` on a box of `box` pixels: the printer in landscape for
// the drawing, the box painted white, the header read afresh, the rows.
void drawSpecifiedColorScreen(AppContext& context, Canvas& canvas, QSize box,
                              const QStringList& items);

// `PrintSpecifiedColors`: one landscape page in a job without title of its
// own, progress view or cancel. After a bad item the page is still sent and
// the orientation restored before its error is raised.
void printSpecifiedColors(AppContext& context, const QStringList& items);

}  // namespace vex
