#include "sheets/user_color_rows.h"

#include <string_view>

#include "colors/hex_color_text.h"
#include "sheets/row_sheet.h"

namespace vex {

SpecifiedRows readSpecifiedRows(const QStringList& items) {
    SpecifiedRows result;
    for (const QString& item : items) {
        // "$00" followed by the item: the two zeros are digits worth
        // nothing, so the item's own digits decide, and an empty item is 0.
        const std::optional<std::int32_t> value =
            item.isEmpty()
                ? std::optional<std::int32_t>(0)
                : readHexDigits(std::u16string_view(reinterpret_cast<const char16_t*>(item.utf16()),
                                                    static_cast<std::size_t>(item.size())));
        if (!value) {
            result.badText = QStringLiteral("$00") + item;
            break;
        }
        // Every item is read, for the error, but only rows that can show are kept.
        if (result.rows.size() < static_cast<std::size_t>(kRowSheetMaxVisibleRows))
            result.rows.push_back(*value);
    }
    return result;
}

QString notAnIntegerMessage(const QString& text) {
    constexpr qsizetype kShown = 200;
    const QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
    return QStringLiteral("'%1' は整数ではありません").arg(shown);
}

}  // namespace vex
