/*
 * Turns a colour value into text: its identifier name when the table holds the exact 32 bits,
 * otherwise a "$" and eight hexadecimal digits. The table mixes plain colours, system colour
 * references and two special values, and is searched from the top for each call.
 */
#include "colors/color_names.h"

#include <array>
#include <cstdio>

namespace vex {

namespace {

struct ColorIdent {
    std::uint32_t value;
    const char* name;
};

// Builds the reference to a system colour from its element number: sys(5) is 0xFF000005, the value
// listed as "clWindow".
constexpr std::uint32_t sys(std::uint32_t element) { return 0xFF000000u + element; }

// The values are all different, so the order of the rows does not affect the result. The array
// size has to follow the number of rows, since identifierTableSize() reports it. Element 25 has no
// row, so 0xFF000019 comes out as "$FF000019".
constexpr std::array<ColorIdent, 52> kIdentifiers{{
    {0x00000000, "clBlack"},
    {0x00000080, "clMaroon"},
    {0x00008000, "clGreen"},
    {0x00008080, "clOlive"},
    {0x00800000, "clNavy"},
    {0x00800080, "clPurple"},
    {0x00808000, "clTeal"},
    {0x00808080, "clGray"},
    {0x00C0C0C0, "clSilver"},
    {0x000000FF, "clRed"},
    {0x0000FF00, "clLime"},
    {0x0000FFFF, "clYellow"},
    {0x00FF0000, "clBlue"},
    {0x00FF00FF, "clFuchsia"},
    {0x00FFFF00, "clAqua"},
    {0x00FFFFFF, "clWhite"},
    {0x00C0DCC0, "clMoneyGreen"},
    {0x00F0CAA6, "clSkyBlue"},
    {0x00F0FBFF, "clCream"},
    {0x00A4A0A0, "clMedGray"},
    {sys(10), "clActiveBorder"},
    {sys(2), "clActiveCaption"},
    {sys(12), "clAppWorkSpace"},
    {sys(1), "clBackground"},
    {sys(15), "clBtnFace"},
    {sys(20), "clBtnHighlight"},
    {sys(16), "clBtnShadow"},
    {sys(18), "clBtnText"},
    {sys(9), "clCaptionText"},
    {sys(27), "clGradientActiveCaption"},
    {sys(28), "clGradientInactiveCaption"},
    {sys(17), "clGrayText"},
    {sys(13), "clHighlight"},
    {sys(14), "clHighlightText"},
    {sys(26), "clHotLight"},
    {sys(11), "clInactiveBorder"},
    {sys(3), "clInactiveCaption"},
    {sys(19), "clInactiveCaptionText"},
    {sys(24), "clInfoBk"},
    {sys(23), "clInfoText"},
    {sys(4), "clMenu"},
    {sys(30), "clMenuBar"},
    {sys(29), "clMenuHighlight"},
    {sys(7), "clMenuText"},
    {sys(0), "clScrollBar"},
    {sys(21), "cl3DDkShadow"},
    {sys(22), "cl3DLight"},
    {sys(5), "clWindow"},
    {sys(6), "clWindowFrame"},
    {sys(8), "clWindowText"},
    {0x20000000, "clDefault"},
    {0x1FFFFFFF, "clNone"},
}};

}  // namespace

std::string ColorToString(TColor color) {
    // TColor is signed and system references are negative, so the comparison and the formatting
    // both work on the unsigned bits.
    const auto bits = static_cast<std::uint32_t>(color);
    for (const auto& ident : kIdentifiers) {
        if (ident.value == bits) return ident.name;
    }
    // The text needs ten bytes: "$", eight digits and the terminating zero.
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(bits));
    return text;
}

int identifierTableSize() { return static_cast<int>(kIdentifiers.size()); }

}  // namespace vex
