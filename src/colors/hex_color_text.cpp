/*
 * Parses hexadecimal colour text in narrow or UTF-16 form into 32 bits. The public overloads pick
 * the character type, and one template then does the work for both. The "$" form strips its prefix
 * and joins the same digit loop as the bare form, so both accept the same digits.
 */
#include "colors/hex_color_text.h"

#include <type_traits>

namespace vex {

namespace {

int hexDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    return -1;
}

template <typename CharT>
std::optional<std::int32_t> digits(std::basic_string_view<CharT> text) {
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (CharT c : text) {
        // Compare as unsigned so that bytes above 0x7F never look like digits.
        using Unsigned = std::make_unsigned_t<CharT>;
        const int digit = hexDigitValue(static_cast<char32_t>(static_cast<Unsigned>(c)));
        if (digit < 0) return std::nullopt;
        // Tested before the multiplication, because a value up to 0x0FFFFFFF can take one more
        // digit without overflow. "FFFFFFFF" reaches 0x0FFFFFFF after seven digits, passes and
        // ends as -1; a ninth digit would be refused.
        if (value > 0x0FFFFFFFu) return std::nullopt;
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

template <typename CharT>
std::optional<std::int32_t> readHex(std::basic_string_view<CharT> text) {
    if (text.empty() || text.front() != CharT('$')) return std::nullopt;
    // A lone "$" leaves an empty view here, which digits() rejects.
    return digits(text.substr(1));
}

}  // namespace

std::optional<std::int32_t> readHexColorText(std::string_view text) {
    return readHex(text);
}

std::optional<std::int32_t> readHexColorText(std::u16string_view text) {
    return readHex(text);
}

std::optional<std::int32_t> readHexDigits(std::string_view text) {
    return digits(text);
}

std::optional<std::int32_t> readHexDigits(std::u16string_view text) {
    return digits(text);
}

}  // namespace vex
