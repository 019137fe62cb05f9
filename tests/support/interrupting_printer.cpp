/*
 * Counts the drawing calls of a job and lets a hook run just before a chosen one, then draws on
 * the wrapped printer's canvas. Callers set font, pen and brush on the wrapper's own canvas, so
 * these are copied across for each call.
 */
#include "support/interrupting_printer.h"

namespace vex::test {

void InterruptingPrinter::BeginDoc() {
    inner_.BeginDoc();
    calls_ = 0;
    // The job's canvas starts in the state the printer gives it.
    Canvas& fresh = inner_.canvas();
    canvas_.font = fresh.font;
    canvas_.pen = fresh.pen;
    canvas_.brush = fresh.brush;
}

void InterruptingPrinter::drawing() {
    ++calls_;
    // Equality makes the hook run at most once per job, as BeginDoc restarts the count.
    if (calls_ == at_ && hook_) hook_();
}

Canvas& InterruptingPrinter::PassingCanvas::target() {
    // Fetched anew for each call, after the hook, which may have ended the job.
    Canvas& inner = printer_.inner_.canvas();
    inner.font = font;
    inner.pen = pen;
    inner.brush = brush;
    return inner;
}

void InterruptingPrinter::PassingCanvas::TextOut(int x, int y, const QString& text) {
    printer_.drawing();
    target().TextOut(x, y, text);
}
void InterruptingPrinter::PassingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    printer_.drawing();
    target().Rectangle(x1, y1, x2, y2);
}
void InterruptingPrinter::PassingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    printer_.drawing();
    target().Ellipse(x1, y1, x2, y2);
}
void InterruptingPrinter::PassingCanvas::MoveTo(int x, int y) {
    printer_.drawing();
    target().MoveTo(x, y);
}
void InterruptingPrinter::PassingCanvas::LineTo(int x, int y) {
    printer_.drawing();
    target().LineTo(x, y);
}

}  // namespace vex::test
