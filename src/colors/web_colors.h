#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colors/tcolor.h"

namespace vex {

// One named web colour: a lower-case name and its code "#RRGGBB" with
// upper-case digits.
struct WebColor {
    std::string_view name;
    std::string_view code;
};

constexpr int kWebColorCount = 140;
constexpr int kWebLabelModeCount = 7;

// The catalogue in name order (ascending by character codes).
const std::array<WebColor, kWebColorCount>& webColorsByName();
// The catalogue in code order; equal codes keep name order, so "aqua"
// precedes "cyan" and "fuchsia" precedes "magenta".
const std::array<WebColor, kWebColorCount>& webColorsByCode();

// The texts in which an entry is listed or labelled.
enum class WebTextForm {
    Name,      // "aliceblue"
    Code,      // "#F0F8FF"
    Label,     // "aliceblue - #F0F8FF"
    BareCode,  // "F0F8FF"
};
std::string webColorText(const WebColor& color, WebTextForm form);

// List kinds 1 ... 6: the whole catalogue in one order and one form
// (1 name/name, 2 name/code, 3 name/label, 4 code/name, 5 code/code,
// 6 code/label). Any other kind gives an empty list.
std::vector<std::string> webColorList(int kind);

// The item texts of the label modes 0 ... 6, UTF-8, in combo box order.
const std::array<std::string_view, kWebLabelModeCount>& webLabelModeItems();

// The list kind a label mode shows: 1 for modes 0 and 1, m for modes 2 to
// 6, 0 (no list) for anything else (-1: no mode chosen).
int webListKindForMode(int labelMode);
// Modes 4 to 6 list in code order, every other value in name order.
bool webModeUsesCodeOrder(int labelMode);

// Replace `list` with the 140 texts of the label mode's list kind; an
// unknown mode leaves it empty.
void FillWebColorTexts(std::vector<std::string>& list, int labelMode);
// Replace `list` with the 140 bare codes in the label mode's order.
void FillWebColorCodes(std::vector<std::string>& list, int labelMode);

// "RRGGBB" to the colour with red RR, green GG and blue BB. Throws
// std::invalid_argument for anything but six hexadecimal digits.
TColor WebCodeToColor(std::string_view bareCode);

// The entry of the given name, exactly as the catalogue spells it.
std::optional<WebColor> findWebColor(std::string_view name);

}  // namespace vex
