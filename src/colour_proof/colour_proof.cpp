#include "colour_proof/colour_proof.h"

#include <array>
#include <unordered_map>

#include "colour_proof/icc_profile.h"
#include "colour_proof/lcms_handles.h"

namespace vex {

namespace {

cmsUInt32Number lcmsIntent(RenderingIntent intent) {
    switch (intent) {
        case RenderingIntent::Perceptual: return INTENT_PERCEPTUAL;
        case RenderingIntent::RelativeColorimetric: return INTENT_RELATIVE_COLORIMETRIC;
        case RenderingIntent::Saturation: return INTENT_SATURATION;
        case RenderingIntent::AbsoluteColorimetric: return INTENT_ABSOLUTE_COLORIMETRIC;
    }
    return INTENT_RELATIVE_COLORIMETRIC;
}

// From the printer to the screen: relative colorimetric, so that the
// paper's white is the screen's white, except for an absolute proof, which
// shows the paper's own tint.
cmsUInt32Number screenIntent(RenderingIntent intent) {
    return intent == RenderingIntent::AbsoluteColorimetric ? INTENT_ABSOLUTE_COLORIMETRIC
                                                           : INTENT_RELATIVE_COLORIMETRIC;
}

std::array<cmsUInt8Number, 3> rgbBytes(TColor color) {
    return {static_cast<cmsUInt8Number>(redOf(color)), static_cast<cmsUInt8Number>(greenOf(color)),
            static_cast<cmsUInt8Number>(blueOf(color))};
}

}  // namespace

// The gamut check runs twice, on two contexts whose alarm codes are black
// and white: LittleCMS replaces a colour outside the printer's gamut by the
// alarm code, so a colour is out exactly when the two answers differ (a
// colour inside gets the same value from both, whatever it is).
struct ColourProof::Transforms {
    lcms::Context proofContext;
    lcms::Context blackAlarm;
    lcms::Context whiteAlarm;
    lcms::Transform toScreen;
    lcms::Transform toLab;
    lcms::Transform proofToLab;
    lcms::Transform gamutBlack;
    lcms::Transform gamutWhite;
    std::unordered_map<TColor, ProofedColour> cache;
};

ColourProof::ColourProof(const QByteArray& printerProfile, const QByteArray& screenProfile, ProofSettings settings,
                         const QString& profileName)
    : transforms_(std::make_unique<Transforms>()), settings_(settings), profileName_(profileName) {
    Transforms& t = *transforms_;
    const auto fail = [&](lcms::Context& context) {
        const QString why = context.takeError();
        throw ProfileError(QStringLiteral("%1 で色を変換できません: %2")
                               .arg(profileName, why.isEmpty() ? QStringLiteral("LittleCMS が変換を作れません") : why));
    };
    const cmsUInt32Number intent = lcmsIntent(settings.intent);
    const cmsUInt32Number bpc = settings.blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;

    lcms::Context& c = t.proofContext;
    const lcms::Profile sRgb = c.sRgb();
    const lcms::Profile lab = c.lab();
    const lcms::Profile printer = c.openProfile(printerProfile);
    if (!printer) fail(c);
    const lcms::Profile screen = screenProfile.isEmpty() ? c.sRgb() : c.openProfile(screenProfile);
    if (!screen) {
        const QString why = c.takeError();
        throw ProfileError(QStringLiteral("画面のプロファイルを読めません: %1").arg(why));
    }
    // cmsFLAGS_SOFTPROOFING makes it a proof; without it LittleCMS quietly
    // builds a plain transform from sRGB to the screen.
    t.toScreen.reset(cmsCreateProofingTransformTHR(c.get(), sRgb.get(), TYPE_RGB_8, screen.get(), TYPE_RGB_8,
                                                   printer.get(), intent, screenIntent(settings.intent),
                                                   cmsFLAGS_SOFTPROOFING | cmsFLAGS_NOCACHE | bpc));
    if (!t.toScreen) fail(c);
    t.proofToLab.reset(cmsCreateProofingTransformTHR(c.get(), sRgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL,
                                                     printer.get(), intent, screenIntent(settings.intent),
                                                     cmsFLAGS_SOFTPROOFING | cmsFLAGS_NOCACHE | bpc));
    if (!t.proofToLab) fail(c);
    t.toLab.reset(cmsCreateTransformTHR(c.get(), sRgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL,
                                        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    if (!t.toLab) fail(c);

    const auto gamutCheck = [&](lcms::Context& context, cmsUInt16Number alarm) {
        std::array<cmsUInt16Number, cmsMAXCHANNELS> codes{};
        codes.fill(alarm);
        cmsSetAlarmCodesTHR(context.get(), codes.data());
        const lcms::Profile in = context.sRgb();
        const lcms::Profile printerHere = context.openProfile(printerProfile);
        if (!in || !printerHere) fail(context);
        lcms::Transform check(cmsCreateProofingTransformTHR(context.get(), in.get(), TYPE_RGB_16, in.get(), TYPE_RGB_16,
                                                            printerHere.get(), intent, INTENT_RELATIVE_COLORIMETRIC,
                                                            cmsFLAGS_GAMUTCHECK | cmsFLAGS_NOCACHE | bpc));
        if (!check) fail(context);
        return check;
    };
    t.gamutBlack = gamutCheck(t.blackAlarm, 0x0000);
    t.gamutWhite = gamutCheck(t.whiteAlarm, 0xFFFF);
}

ColourProof::~ColourProof() = default;

const ProofedColour& ColourProof::of(TColor color) {
    const TColor rgb = color & 0x00FFFFFF;
    Transforms& t = *transforms_;
    if (const auto found = t.cache.find(rgb); found != t.cache.end()) return found->second;

    const std::array<cmsUInt8Number, 3> in = rgbBytes(rgb);
    std::array<cmsUInt8Number, 3> out{};
    cmsDoTransform(t.toScreen.get(), in.data(), out.data(), 1);

    cmsCIELab original{};
    cmsCIELab printed{};
    cmsDoTransform(t.toLab.get(), in.data(), &original, 1);
    cmsDoTransform(t.proofToLab.get(), in.data(), &printed, 1);

    const std::array<cmsUInt16Number, 3> in16{static_cast<cmsUInt16Number>(in[0] * 257),
                                              static_cast<cmsUInt16Number>(in[1] * 257),
                                              static_cast<cmsUInt16Number>(in[2] * 257)};
    std::array<cmsUInt16Number, 3> black{};
    std::array<cmsUInt16Number, 3> white{};
    cmsDoTransform(t.gamutBlack.get(), in16.data(), black.data(), 1);
    cmsDoTransform(t.gamutWhite.get(), in16.data(), white.data(), 1);

    ProofedColour proofed;
    proofed.proof = rgbColor(out[0], out[1], out[2]);
    proofed.inGamut = black == white;
    proofed.deltaE = cmsCIE2000DeltaE(&original, &printed, 1.0, 1.0, 1.0);
    return t.cache.emplace(rgb, proofed).first->second;
}

}  // namespace vex
