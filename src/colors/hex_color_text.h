#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vex {

// Reads a hexadecimal colour text: "$" followed by one or more hexadecimal
// digits (0-9, A-F, a-f; no spaces, no sign). Digits are taken left to
// right as value × 16 + digit; the text is invalid as soon as a further
// digit arrives while the value is already above $0FFFFFFF, so leading
// zeros are unlimited and eight significant digits are the most. The
// result is the 32 bits as a signed integer: $80000000 and above are
// negative. Nothing for an invalid text.
std::optional<std::int32_t> readHexColorText(std::string_view text);
std::optional<std::int32_t> readHexColorText(std::u16string_view text);

// The part after the "$": one or more hexadecimal digits, by the same rule.
std::optional<std::int32_t> readHexDigits(std::string_view digits);
std::optional<std::int32_t> readHexDigits(std::u16string_view digits);

}  // namespace vex
