#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "colors/tcolor.h"
#include "platform/error.h"

namespace vex {

// An item of the colour list that does not read as a number.
class NotAnIntegerError : public Error {
  public:
    using Error::Error;
};

// The rows of the specified-colour sheet: item i is read as the
// hexadecimal colour text "$00" followed by the item, used as it is (no
// cap). Reading stops at the first item that is not a number.
struct SpecifiedRows {
    // The colours of the rows above the bad item (or of all rows), as far
    // as they can show on the sheet.
    std::vector<TColor> rows;
    // "$00" and the bad item, when there is one.
    std::optional<QString> badText;
};

SpecifiedRows readSpecifiedRows(const QStringList& items);

// The conversion error's text: "'%s' は整数ではありません" with the text
// (cut short when it is very long, so that the report stays readable).
QString notAnIntegerMessage(const QString& text);

}  // namespace vex
