#pragma once

#include <QSize>

namespace vex {

struct AppContext;
class Canvas;

// The colour sample sheet's two routines, shared by the page and the
// command line.

// The screen drawing into a box of `size` pixels: reads the printer's
// resolution (0 when it cannot be read), the identifier-name switch and the
// header's facts afresh.
void drawColorSampleScreen(AppContext& context, Canvas& canvas, QSize size);

// `PrintColorSamples`: one landscape page through the progress print job,
// polling for a cancel after every swatch.
void printColorSamples(AppContext& context);

}  // namespace vex
