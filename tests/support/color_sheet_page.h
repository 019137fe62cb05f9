#pragma once

#include <gtest/gtest.h>

#include <QImage>

namespace vex::test {

// Checks a rasterised colour sample page: one way of laying the landscape
// sheet on it (the page itself landscape, or the content turned onto a
// portrait sheet by the print system) puts all sixteen rows in place: the
// middle of each row's solid swatch in the row's colour and of its clear
// swatch white, where the layout puts them. The sheet must fill the page
// (no margins).
::testing::AssertionResult sixteenRowsInPlace(const QImage& page);

}  // namespace vex::test
