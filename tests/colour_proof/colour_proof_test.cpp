#include "colour_proof/colour_proof.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "colour_proof/icc_profile.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

constexpr RenderingIntent kIntents[] = {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric,
                                        RenderingIntent::Saturation, RenderingIntent::AbsoluteColorimetric};

int channelDistance(TColor a, TColor b) {
    return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                     std::abs(blueOf(a) - blueOf(b))});
}

QByteArray genericCmykOrSkip() {
    QByteArray bytes = test::genericCmykBytes();
    if (bytes.isEmpty() && test::genericCmykRequired()) ADD_FAILURE() << "no generic CMYK profile (libgs-common)";
    return bytes;
}

TEST(ColourProof, AnSrgbPrinterProofsEveryColourToItself) {
    for (const RenderingIntent intent : kIntents) {
        for (const bool bpc : {true, false}) {
            ColourProof proof(test::sRgbPrinterProfileBytes(), {}, {intent, bpc}, QStringLiteral("sRGB"));
            for (int r = 0; r <= 255; r += 15) {
                for (int g = 0; g <= 255; g += 15) {
                    for (int b = 0; b <= 255; b += 15) {
                        const TColor color = rgbColor(r, g, b);
                        const ProofedColour& proofed = proof.of(color);
                        ASSERT_LE(channelDistance(proofed.proof, color), 1)
                            << intentWord(intent).toStdString() << " bpc " << bpc << " " << r << "," << g << "," << b;
                        ASSERT_TRUE(proofed.inGamut) << r << "," << g << "," << b;
                        ASSERT_LT(proofed.deltaE, 1.0) << r << "," << g << "," << b;
                    }
                }
            }
        }
    }
}

TEST(ColourProof, TheScreenProfileIsTheLastStep) {
    // The same sRGB printer seen on a screen whose profile is sRGB, given
    // as bytes, is the same as on a screen without one.
    ColourProof withProfile(test::sRgbPrinterProfileBytes(), test::sRgbProfileBytes(), {}, QStringLiteral("sRGB"));
    ColourProof without(test::sRgbPrinterProfileBytes(), {}, {}, QStringLiteral("sRGB"));
    for (const TColor color : {rgbColor(200, 30, 90), rgbColor(12, 240, 33), clWhite, clBlack}) {
        EXPECT_EQ(withProfile.proof(color), without.proof(color));
    }
}

TEST(ColourProof, PaperWhiteStaysWhiteUnderRelativeColorimetric) {
    const QByteArray cmyk = genericCmykOrSkip();
    if (cmyk.isEmpty()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    for (const bool bpc : {true, false}) {
        ColourProof proof(cmyk, {}, {RenderingIntent::RelativeColorimetric, bpc}, QStringLiteral("cmyk"));
        EXPECT_LE(channelDistance(proof.proof(clWhite), clWhite), 1) << std::hex << proof.proof(clWhite);
        EXPECT_TRUE(proof.of(clWhite).inGamut);
    }
}

TEST(ColourProof, GenericCmykMarksPrimariesOutAndMidGreyIn) {
    const QByteArray cmyk = genericCmykOrSkip();
    if (cmyk.isEmpty()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    for (const RenderingIntent intent : kIntents) {
        ColourProof proof(cmyk, {}, {intent, true}, QStringLiteral("cmyk"));
        for (const TColor primary : {rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255)}) {
            const ProofedColour& proofed = proof.of(primary);
            EXPECT_FALSE(proofed.inGamut) << intentWord(intent).toStdString() << std::hex << " " << primary;
            // A primary no ink reaches comes out visibly different.
            EXPECT_GT(proofed.deltaE, 2.0) << std::hex << primary;
            EXPECT_NE(proofed.proof, primary);
        }
        EXPECT_TRUE(proof.of(rgbColor(128, 128, 128)).inGamut) << intentWord(intent).toStdString();
    }
}

TEST(ColourProof, AnUnreadableScreenProfileIsNamed) {
    try {
        ColourProof proof(test::sRgbPrinterProfileBytes(), QByteArray("not a profile"), {}, QStringLiteral("sRGB"));
        FAIL() << "accepted";
    } catch (const ProfileError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("画面のプロファイルを読めません"))) << error.message().toStdString();
    }
}

}  // namespace
}  // namespace vex
