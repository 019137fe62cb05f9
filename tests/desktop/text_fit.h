#pragma once

#include <QStringList>

class QWidget;

namespace vex::test {

// The texts of a window that do not fit where they are drawn: each visible
// label, button, tool button, check or radio button, group box title and
// tab of `root` and its children, measured with the font the widget really
// uses (its advance in QFontMetrics of its font, fallback faces included, and
// the font's pixel size) against the room
// its style gives the text, and against the sibling controls that lie over
// it. Each entry names the widget, its text and the room it had. `checked`
// counts the texts measured.
QStringList textsThatDoNotFit(const QWidget* root, int* checked = nullptr);

}  // namespace vex::test
