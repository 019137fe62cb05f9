#pragma once

#include <QString>
#include <optional>

namespace vex {

// How colours reach the printer's gamut (ICC rendering intents).
enum class RenderingIntent { Perceptual, RelativeColorimetric, Saturation, AbsoluteColorimetric };

// The intent and black point compensation a proof is made with.
struct ProofSettings {
    RenderingIntent intent = RenderingIntent::RelativeColorimetric;
    bool blackPointCompensation = true;
    bool operator==(const ProofSettings&) const = default;
};

// The intent's name in the window: 知覚的, 相対的な色域を維持, 彩度,
// 絶対的な色域を維持.
QString intentName(RenderingIntent intent);
// Its word on the command line: perceptual, relative, saturation, absolute.
QString intentWord(RenderingIntent intent);
// The settings as the window names them: "<intent>・黒点補正 あり" (or なし).
QString settingsText(const ProofSettings& settings);
std::optional<RenderingIntent> intentFromWord(const QString& word);

}  // namespace vex
