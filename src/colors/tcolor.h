#pragma once

#include <cstdint>

namespace vex {

// A colour value laid out as $00BBGGRR (red in the low byte). A value
// $FF0000nn names the system display colour number nn.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clBlue = 0x00FF0000;

constexpr TColor rgbColor(int red, int green, int blue) {
    return static_cast<TColor>((static_cast<std::uint32_t>(blue & 0xFF) << 16) |
                               (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                               static_cast<std::uint32_t>(red & 0xFF));
}
constexpr int redOf(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF); }
constexpr int greenOf(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFF); }

// True for a reference to a system display colour ($FF0000nn).
constexpr bool isSystemColor(TColor c) { return c < 0; }
constexpr int systemColorElement(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF); }

}  // namespace vex
