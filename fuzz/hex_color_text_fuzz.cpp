// Any bytes, read as a narrow and as a wide hexadecimal colour text: never
// a crash, and every accepted text must spell the value it gave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "colors/hex_color_text.h"

namespace {

bool isHexDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
}

// The value the text spells, computed another way: strip "$" and leading
// zeros, then at most eight digits remain.
template <typename CharT>
void checkAccepted(std::basic_string_view<CharT> text, std::int32_t value) {
    if (text.size() < 2 || text.front() != CharT('$')) std::abort();
    std::string digits;
    for (CharT c : text.substr(1)) {
        const auto u = static_cast<char32_t>(static_cast<std::make_unsigned_t<CharT>>(c));
        if (!isHexDigit(u)) std::abort();
        digits.push_back(static_cast<char>(u));
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant =
        first == std::string::npos ? std::string("0") : digits.substr(first);
    if (significant.size() > 8) std::abort();
    if (std::strtoul(significant.c_str(), nullptr, 16) != static_cast<std::uint32_t>(value))
        std::abort();
}

template <typename CharT>
void checkRejected(std::basic_string_view<CharT> text) {
    // A "$" with one to eight significant hex digits must not be refused.
    if (text.size() < 2 || text.front() != CharT('$')) return;
    std::size_t significant = 0;
    bool leading = true;
    for (CharT c : text.substr(1)) {
        const auto u = static_cast<char32_t>(static_cast<std::make_unsigned_t<CharT>>(c));
        if (!isHexDigit(u)) return;
        if (leading && u == U'0') continue;
        leading = false;
        ++significant;
    }
    if (significant <= 8) std::abort();
}

template <typename CharT>
void exercise(std::basic_string_view<CharT> text) {
    if (const auto value = vex::readHexColorText(text))
        checkAccepted(text, *value);
    else
        checkRejected(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    exercise(std::string_view(reinterpret_cast<const char*>(data), size));
    std::u16string wide(size / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i) {
        wide[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    exercise(std::u16string_view(wide));
    return 0;
}
