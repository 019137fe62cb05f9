/*
 * Keeps drawing calls in a list for tests to examine instead of painting them. Each shape or text
 * goes through record, which copies the current font, pen and brush, so later changes to them
 * leave earlier entries as they were.
 */
#include "support/recording_canvas.h"

namespace vex::test {

void RecordingCanvas::record(Kind kind, int x1, int y1, int x2, int y2, const QString& text) {
    calls.push_back(Call{kind, x1, y1, x2, y2, text, font, pen, brush});
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) { record(Kind::Text, x, y, x, y, text); }

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) { record(Kind::Rectangle, x1, y1, x2, y2); }

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) { record(Kind::Ellipse, x1, y1, x2, y2); }

// Moves the pen without recording anything; the position shows up as the start of the next line.
void RecordingCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
    record(Kind::Line, penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::texts() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == Kind::Text) out.push_back(c);
    return out;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::rectangles() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == Kind::Rectangle) out.push_back(c);
    return out;
}

const RecordingCanvas::Call* RecordingCanvas::findText(const QString& text) const {
    // The pointer leads into calls, so another drawing call may invalidate it.
    for (const Call& c : calls)
        if (c.kind == Kind::Text && c.text == text) return &c;
    return nullptr;
}

}  // namespace vex::test
