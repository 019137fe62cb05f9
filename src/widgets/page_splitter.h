#pragma once

#include <Qt>

class QSplitter;
class QWidget;

namespace vex {

// Fills `owner` with a splitter of two panes: `fixed` keeps `fixedSize`
// pixels, `stretching` takes the rest and every later change of size. The
// handle is 6 pixels wide and neither pane can be collapsed; the splitter
// takes `name` as its object name.
QSplitter* fillWithSplitter(QWidget* owner, const char* name, Qt::Orientation orientation,
                            QWidget* fixed, QWidget* stretching, int fixedSize);

}  // namespace vex
