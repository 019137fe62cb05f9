/*
 * Translates rendering intents to and from text through one table, so an intent's window name and
 * its command-line word come from the same row.
 */
#include "colour_proof/proof_settings.h"

#include <array>

namespace vex {

namespace {

struct IntentNames {
    RenderingIntent intent;
    const char16_t* name;
    const char* word;
};

constexpr std::array<IntentNames, 4> kIntents{{
    {RenderingIntent::Perceptual, u"知覚的", "perceptual"},
    {RenderingIntent::RelativeColorimetric, u"相対的な色域を維持", "relative"},
    {RenderingIntent::Saturation, u"彩度", "saturation"},
    {RenderingIntent::AbsoluteColorimetric, u"絶対的な色域を維持", "absolute"},
}};

const IntentNames& namesOf(RenderingIntent intent) {
    for (const IntentNames& names : kIntents) {
        if (names.intent == intent) return names;
    }
    // An intent that matches no row is named as row 1, RelativeColorimetric, the same intent a
    // default ProofSettings holds.
    return kIntents[1];
}

}  // namespace

QString intentName(RenderingIntent intent) { return QString::fromUtf16(namesOf(intent).name); }

QString intentWord(RenderingIntent intent) { return QString::fromLatin1(namesOf(intent).word); }

QString settingsText(const ProofSettings& settings) {
    return QStringLiteral("%1・黒点補正 %2")
        .arg(intentName(settings.intent),
             settings.blackPointCompensation ? QStringLiteral("あり") : QStringLiteral("なし"));
}

// The comparison is exact, case included: "relative" gives RelativeColorimetric, while "Relative"
// or an empty word runs past the last row and gives nullopt.
std::optional<RenderingIntent> intentFromWord(const QString& word) {
    for (const IntentNames& names : kIntents) {
        if (word == QLatin1String(names.word)) return names.intent;
    }
    return std::nullopt;
}

}  // namespace vex
