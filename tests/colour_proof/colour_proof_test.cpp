#include "colour_proof/colour_proof.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>

#include "colors/web_colors.h"
#include "colour_proof/colour_difference.h"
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

#define SKIP_WITHOUT(bytes)                                                                                 \
    if ((bytes).isEmpty())                                                                                  \
    GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)"

// LittleCMS's own sRGB to Lab, for figures that do not come from the proof.
cmsCIELab labOf(TColor color) {
    cmsHPROFILE sRgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(sRgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    const double rgb[3] = {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
    cmsCIELab out{};
    cmsDoTransform(toLab, rgb, &out, 1);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(sRgb);
    return out;
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula:
// implementation notes, supplementary test data, and mathematical
// observations", Table 1: the 34 pairs and their ΔE00.
struct SharmaPair {
    cmsCIELab a;
    cmsCIELab b;
    double deltaE;
};
constexpr SharmaPair kSharma[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourDifference, IsCiede2000OnTheReferencePairs) {
    for (std::size_t i = 0; i < std::size(kSharma); ++i) {
        const SharmaPair& pair = kSharma[i];
        EXPECT_NEAR(colourDifference(pair.a, pair.b), pair.deltaE, 0.00005) << "pair " << i + 1;
        EXPECT_NEAR(colourDifference(pair.b, pair.a), pair.deltaE, 0.00005) << "pair " << i + 1 << " reversed";
    }
}

TEST(ColourProof, AnSrgbPrinterProofsEveryColourToItselfAndInItsGamut) {
    for (const RenderingIntent intent : kIntents) {
        for (const bool bpc : {true, false}) {
            ColourProof proof(test::sRgbPrinterProfileBytes(), {}, {intent, bpc}, QStringLiteral("sRGB"));
            for (int r = 0; r <= 255; r += 15) {
                for (int g = 0; g <= 255; g += 15) {
                    for (int b = 0; b <= 255; b += 15) {
                        const TColor color = rgbColor(r, g, b);
                        const ProofedColour& proofed = proof.of(color);
                        ASSERT_EQ(proofed.proof, color)
                            << intentWord(intent).toStdString() << " bpc " << bpc << " " << r << "," << g << "," << b;
                        ASSERT_LT(proofed.deltaE, 0.05) << r << "," << g << "," << b;
                        ASSERT_TRUE(proof.gamut(color).inGamut) << r << "," << g << "," << b;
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
    EXPECT_TRUE(withProfile.screenNote().isEmpty());
}

// The proof's colours and figures are LittleCMS's own proof of the same
// profiles and intents, in floating point: no 8-bit grid between them.
TEST(ColourProof, MatchesLittleCmsFloatingPointProof) {
    const QByteArray cmyk = genericCmykOrSkip();
    SKIP_WITHOUT(cmyk);
    cmsHPROFILE sRgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE printer = cmsOpenProfileFromMem(cmyk.constData(), static_cast<cmsUInt32Number>(cmyk.size()));
    ASSERT_NE(printer, nullptr);
    const cmsUInt32Number lcmsIntents[] = {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_SATURATION,
                                           INTENT_ABSOLUTE_COLORIMETRIC};
    for (int i = 0; i < 4; ++i) {
        for (const bool bpc : {true, false}) {
            const cmsUInt32Number shown = i == 3 ? INTENT_ABSOLUTE_COLORIMETRIC : INTENT_RELATIVE_COLORIMETRIC;
            const cmsUInt32Number flags = cmsFLAGS_SOFTPROOFING | (bpc ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
            cmsHTRANSFORM toScreen = cmsCreateProofingTransform(sRgb, TYPE_RGB_DBL, sRgb, TYPE_RGB_DBL, printer,
                                                                lcmsIntents[i], shown, flags);
            cmsHTRANSFORM toLab = cmsCreateProofingTransform(sRgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, printer,
                                                             lcmsIntents[i], shown, flags);
            ASSERT_NE(toScreen, nullptr);
            ASSERT_NE(toLab, nullptr);
            ColourProof proof(cmyk, {}, {kIntents[i], bpc}, QStringLiteral("cmyk"));
            for (const TColor color : {rgbColor(255, 0, 0), rgbColor(10, 200, 90), rgbColor(30, 30, 30),
                                       rgbColor(128, 128, 128), rgbColor(250, 240, 200), clWhite, clBlack}) {
                const double rgb[3] = {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
                double screen[3];
                cmsCIELab printed{};
                cmsDoTransform(toScreen, rgb, screen, 1);
                cmsDoTransform(toLab, rgb, &printed, 1);
                const TColor expected = rgbColor(static_cast<int>(std::lround(std::clamp(screen[0], 0.0, 1.0) * 255)),
                                                 static_cast<int>(std::lround(std::clamp(screen[1], 0.0, 1.0) * 255)),
                                                 static_cast<int>(std::lround(std::clamp(screen[2], 0.0, 1.0) * 255)));
                EXPECT_LE(channelDistance(proof.proof(color), expected), 1)
                    << "intent " << i << " bpc " << bpc << std::hex << " " << color;
                const cmsCIELab original = labOf(color);
                EXPECT_NEAR(proof.of(color).deltaE, cmsCIE2000DeltaE(&original, &printed, 1, 1, 1), 0.05)
                    << "intent " << i << " bpc " << bpc << std::hex << " " << color;
            }
            cmsDeleteTransform(toScreen);
            cmsDeleteTransform(toLab);
        }
    }
    cmsCloseProfile(printer);
    cmsCloseProfile(lab);
    cmsCloseProfile(sRgb);
}

TEST(ColourProof, PaperWhiteStaysWhiteUnderRelativeColorimetric) {
    const QByteArray cmyk = genericCmykOrSkip();
    SKIP_WITHOUT(cmyk);
    for (const bool bpc : {true, false}) {
        ColourProof proof(cmyk, {}, {RenderingIntent::RelativeColorimetric, bpc}, QStringLiteral("cmyk"));
        EXPECT_LE(channelDistance(proof.proof(clWhite), clWhite), 1) << std::hex << proof.proof(clWhite);
        EXPECT_TRUE(proof.gamut(clWhite).inGamut);
    }
}

// Black point compensation scales the darks into the printer's black:
// without it the darkest greys all clip to the printer's black and become
// one colour; with it they stay apart, in order, and lighter than without.
TEST(ColourProof, BlackPointCompensationKeepsTheDarksApart) {
    const QByteArray cmyk = genericCmykOrSkip();
    SKIP_WITHOUT(cmyk);
    ColourProof with(cmyk, {}, {RenderingIntent::RelativeColorimetric, true}, QStringLiteral("cmyk"));
    ColourProof without(cmyk, {}, {RenderingIntent::RelativeColorimetric, false}, QStringLiteral("cmyk"));
    const TColor black = rgbColor(0, 0, 0);
    const TColor nearBlack = rgbColor(12, 12, 12);
    EXPECT_EQ(without.proof(black), without.proof(nearBlack)) << "clipped to the printer's black";
    EXPECT_NE(with.proof(black), with.proof(nearBlack)) << "kept apart";
    EXPECT_LT(greenOf(with.proof(black)), greenOf(with.proof(nearBlack)));
    EXPECT_GT(greenOf(with.proof(rgbColor(40, 40, 40))), greenOf(without.proof(rgbColor(40, 40, 40))));
    // And it moves many of the web colours, not only the blacks.
    int moved = 0;
    for (const WebColor& web : webColorsByName()) {
        const TColor color = WebCodeToColor(std::string(web.code.substr(1)));
        if (with.proof(color) != without.proof(color)) ++moved;
    }
    EXPECT_GT(moved, 20);
}

// Every intent reaches the printer's tables it names: a profile whose four
// intents print differently proofs each differently, and the absolute one
// shows the paper's tint.
TEST(ColourProof, EachIntentUsesItsOwnTable) {
    const QByteArray profile = test::fourIntentPrinterProfileBytes();
    std::vector<TColor> proofs;
    for (const RenderingIntent intent : kIntents) {
        ColourProof proof(profile, {}, {intent, false}, QStringLiteral("four"));
        proofs.push_back(proof.proof(rgbColor(128, 128, 128)));
    }
    // Perceptual as sRGB; relative darker; saturation lighter.
    EXPECT_LE(channelDistance(proofs[0], rgbColor(128, 128, 128)), 2) << std::hex << proofs[0];
    EXPECT_LT(greenOf(proofs[1]), greenOf(proofs[0]) - 10) << std::hex << proofs[1];
    EXPECT_GT(greenOf(proofs[2]), greenOf(proofs[0]) + 10) << std::hex << proofs[2];
    // Absolute: the relative table, on the warm paper.
    EXPECT_NE(proofs[3], proofs[1]);
    ColourProof absolute(profile, {}, {RenderingIntent::AbsoluteColorimetric, false}, QStringLiteral("four"));
    const TColor paper = absolute.proof(clWhite);
    EXPECT_GT(redOf(paper), blueOf(paper) + 5) << std::hex << paper;
}

// A printer of matrices and curves is clipped at its own white: an
// absolute proof of white is the paper, not a white brighter than it.
TEST(ColourProof, AMatrixPrinterIsClippedAtItsPaper) {
    ColourProof absolute(test::tintedMatrixPrinterProfileBytes(), {}, {RenderingIntent::AbsoluteColorimetric, false},
                         QStringLiteral("matrix"));
    const TColor paper = absolute.proof(clWhite);
    EXPECT_LT(greenOf(paper), 250) << std::hex << paper;
    EXPECT_GT(redOf(paper), blueOf(paper) + 5) << std::hex << paper;
    EXPECT_GT(absolute.of(clWhite).deltaE, 2.0);
    // The paper counts: white is not a colour this printer prints.
    EXPECT_FALSE(absolute.gamut(clWhite).inGamut);

    ColourProof relative(test::tintedMatrixPrinterProfileBytes(), {},
                         {RenderingIntent::RelativeColorimetric, false}, QStringLiteral("matrix"));
    EXPECT_EQ(relative.proof(clWhite), clWhite);
    EXPECT_TRUE(relative.gamut(clWhite).inGamut);
}

// The gamut's verdict is the rule the figures follow: out exactly when the
// relative colorimetric print (no black point compensation) is more than
// kOutOfGamutDeltaE away. LittleCMS's own gamut check (two round trips and
// a ratio) disagrees with those figures on this profile both ways, which
// is why the proof does not use it.
TEST(ColourProof, GamutVerdictFollowsTheColourDifferenceUnlikeLittleCmsCheck) {
    const QByteArray cmyk = genericCmykOrSkip();
    SKIP_WITHOUT(cmyk);
    ColourProof relative(cmyk, {}, {RenderingIntent::RelativeColorimetric, false}, QStringLiteral("cmyk"));
    ColourProof perceptual(cmyk, {}, {RenderingIntent::Perceptual, true}, QStringLiteral("cmyk"));

    cmsContext context = cmsCreateContext(nullptr, nullptr);
    cmsUInt16Number alarm[cmsMAXCHANNELS]{};
    cmsSetAlarmCodesTHR(context, alarm);
    cmsHPROFILE sRgb = cmsCreate_sRGBProfileTHR(context);
    cmsHPROFILE printer =
        cmsOpenProfileFromMemTHR(context, cmyk.constData(), static_cast<cmsUInt32Number>(cmyk.size()));
    cmsHTRANSFORM check =
        cmsCreateProofingTransformTHR(context, sRgb, TYPE_RGB_16, sRgb, TYPE_RGB_16, printer,
                                      INTENT_RELATIVE_COLORIMETRIC, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_GAMUTCHECK);
    ASSERT_NE(check, nullptr);
    int littleCmsInButFar = 0;
    int checked = 0;
    for (int r = 0; r <= 255; r += 51) {
        for (int g = 0; g <= 255; g += 51) {
            for (int b = 0; b <= 255; b += 51) {
                const TColor color = rgbColor(r, g, b);
                const double deltaE = relative.of(color).deltaE;
                const GamutVerdict& verdict = relative.gamut(color);
                ASSERT_DOUBLE_EQ(verdict.deltaE, deltaE) << std::hex << color;
                ASSERT_EQ(verdict.inGamut, deltaE <= kOutOfGamutDeltaE) << std::hex << color;
                // The verdict does not depend on the intent shown.
                ASSERT_EQ(perceptual.gamut(color).inGamut, verdict.inGamut) << std::hex << color;
                ASSERT_DOUBLE_EQ(perceptual.gamut(color).deltaE, deltaE) << std::hex << color;

                const cmsUInt16Number in[3] = {static_cast<cmsUInt16Number>(r * 257),
                                               static_cast<cmsUInt16Number>(g * 257),
                                               static_cast<cmsUInt16Number>(b * 257)};
                cmsUInt16Number out[3];
                cmsDoTransform(check, in, out, 1);
                const bool littleCmsIn = !(out[0] == 0 && out[1] == 0 && out[2] == 0) || (r == 0 && g == 0 && b == 0);
                if (littleCmsIn && deltaE > 2 * kOutOfGamutDeltaE) ++littleCmsInButFar;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 216);
    EXPECT_GT(littleCmsInButFar, 0) << "LittleCMS's check calls far colours in";
    cmsDeleteTransform(check);
    cmsCloseProfile(printer);
    cmsCloseProfile(sRgb);
    cmsDeleteContext(context);
}

TEST(ColourProof, GenericCmykMarksPrimariesOutAndMidGreyIn) {
    const QByteArray cmyk = genericCmykOrSkip();
    SKIP_WITHOUT(cmyk);
    for (const RenderingIntent intent : kIntents) {
        ColourProof proof(cmyk, {}, {intent, true}, QStringLiteral("cmyk"));
        for (const TColor primary : {rgbColor(255, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 0, 255)}) {
            const ProofedColour& proofed = proof.of(primary);
            EXPECT_FALSE(proof.gamut(primary).inGamut) << intentWord(intent).toStdString() << std::hex << " " << primary;
            // A primary no ink reaches comes out visibly different.
            EXPECT_GT(proofed.deltaE, 2.0) << std::hex << primary;
            EXPECT_NE(proofed.proof, primary);
        }
        if (intent != RenderingIntent::AbsoluteColorimetric) {
            EXPECT_TRUE(proof.gamut(rgbColor(128, 128, 128)).inGamut) << intentWord(intent).toStdString();
        }
    }
}

// A screen profile that cannot be used is the screen's fault: the proof
// goes on as on an sRGB screen and says why, naming the screen's profile.
TEST(ColourProof, AScreenProfileThatCannotBeUsedFallsBackToSrgbWithANote) {
    const QByteArray screen = test::sRgbProfileBytes();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a profile", QByteArray("not a profile")},
        {"truncated", screen.left(screen.size() / 2)},
        {"CMYK tables", test::smallCmykPrinterProfileBytes()},
        {"header says grey", test::withHeaderColourSpace(screen, "GRAY")},
    };
    ColourProof plain(test::sRgbPrinterProfileBytes(), {}, {}, QStringLiteral("printer.icc"));
    for (const auto& one : cases) {
        ColourProof proof(test::sRgbPrinterProfileBytes(), one.bytes, {}, QStringLiteral("printer.icc"));
        EXPECT_TRUE(proof.screenNote().startsWith(QStringLiteral("画面のプロファイル"))) << one.name;
        EXPECT_TRUE(proof.screenNote().contains(QStringLiteral("sRGB"))) << one.name;
        EXPECT_FALSE(proof.screenNote().contains(QStringLiteral("printer.icc"))) << one.name;
        EXPECT_EQ(proof.proof(rgbColor(200, 30, 90)), plain.proof(rgbColor(200, 30, 90))) << one.name;
    }
}

// A profile whose header's colour space disagrees with its tables is
// refused with its name and why, before LittleCMS is let run its tables.
TEST(ColourProof, AProfileWhoseHeaderDisagreesWithItsTablesIsRefused) {
    const QByteArray cmyk = test::smallCmykPrinterProfileBytes();
    ASSERT_NO_THROW(ColourProof(cmyk, {}, {}, QStringLiteral("small.icc")));
    for (const char* space : {"RGB ", "GRAY", "6CLR", "\0\0\0\0", "zq#!", "CMY "}) {
        const char header[5] = {space[0], space[1], space[2], space[3], '\0'};
        const QByteArray broken = test::withHeaderColourSpace(cmyk, header);
        for (const RenderingIntent intent : kIntents) {
            try {
                ColourProof proof(broken, {}, {intent, true}, QStringLiteral("broken.icc"));
                proof.of(rgbColor(200, 30, 90));
                proof.gamut(rgbColor(200, 30, 90));
                ADD_FAILURE() << "accepted " << header;
            } catch (const ProfileError& error) {
                EXPECT_TRUE(error.message().startsWith(QStringLiteral("broken.icc"))) << error.message().toStdString();
            }
        }
        try {
            checkPrinterProfile(broken, QStringLiteral("broken.icc"));
            ADD_FAILURE() << "checked as usable: " << header;
        } catch (const ProfileError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("broken.icc"))) << error.message().toStdString();
        }
    }
}

}  // namespace
}  // namespace vex
