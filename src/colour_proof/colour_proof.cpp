/*
 * Turns sRGB colours into what a printer would make of them, using LittleCMS transforms in double
 * precision. The constructor links the profiles; of() then takes a colour to the printer's values,
 * clips them, and derives both the screen colour and the difference from those same values.
 * gamut() judges whether the printer reaches the colour, going through of() where the settings
 * make both paths equal and otherwise through a transform of its own. Both store their answers by
 * colour in maps without locking, so calls on one object must not overlap between threads.
 */
#include "colour_proof/colour_proof.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "colour_proof/colour_difference.h"
#include "colour_proof/icc_profile.h"
#include "colour_proof/lcms_handles.h"
#include "colour_proof/profile_tables.h"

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
// shows the paper's own tint. The gamut is judged the same way.
cmsUInt32Number screenIntent(RenderingIntent intent) {
    return intent == RenderingIntent::AbsoluteColorimetric ? INTENT_ABSOLUTE_COLORIMETRIC
                                                           : INTENT_RELATIVE_COLORIMETRIC;
}

using Rgb = std::array<double, 3>;

Rgb rgbOf(TColor color) { return {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0}; }

int byteOf(double value) {
    if (!(value > 0.0)) return 0;  // also NaN
    // Rounds to the nearest byte: 0.5 gives 127.5 and so 128, while 1.2 is first cut to 1 and
    // gives 255.
    return static_cast<int>(std::lround(std::min(value, 1.0) * 255.0));
}

}  // namespace

// The proof in two steps with the printer's own values between them, as
// LittleCMS's proofing transform links the same profiles with the same
// intents: sRGB to the printer with the chosen intent and black point
// compensation; the printer's values, clipped, to the screen and to Lab.
struct ColourProof::Transforms {
    // Declared first so that it is destroyed last: the profiles and transforms below are made in
    // this context and must go before it.
    lcms::Context context;
    lcms::Profile sRgb;
    lcms::Profile lab;
    lcms::Profile printer;
    lcms::Transform toPrinter;
    lcms::Transform printerToScreen;
    lcms::Transform printerToLab;
    lcms::Transform sRgbToLab;
    // Built at the first gamut question, unless the proof's own path is
    // the gamut's (relative or absolute without black point compensation).
    lcms::Transform gamutToPrinter;
    bool gamutIsProof = false;
    cmsUInt32Number gamutIntent = INTENT_RELATIVE_COLORIMETRIC;
    int channels = 0;
    double channelMaximum = 1.0;
    std::unordered_map<TColor, ProofedColour> proofs;
    std::unordered_map<TColor, GamutVerdict> verdicts;

    // The printer's values of an sRGB colour through `transform`, clipped
    // to what the printer can lay down.
    std::array<double, cmsMAXCHANNELS> printerValues(cmsHTRANSFORM transform, const Rgb& rgb) const {
        // Sized for the most channels LittleCMS can write, so the transform fits whatever the
        // printer's colour space; entries it does not write stay 0.
        std::array<double, cmsMAXCHANNELS> values{};
        cmsDoTransform(transform, rgb.data(), values.data(), 1);
        for (int i = 0; i < channels; ++i) {
            double& v = values[static_cast<std::size_t>(i)];
            // Floating-point transforms can overshoot the range. Negative values and NaN become 0,
            // and anything above the maximum becomes the maximum.
            v = v > 0.0 ? std::min(v, channelMaximum) : 0.0;
        }
        return values;
    }

    cmsCIELab labOfPrinted(const std::array<double, cmsMAXCHANNELS>& values) const {
        cmsCIELab lab{};
        cmsDoTransform(printerToLab.get(), values.data(), &lab, 1);
        return lab;
    }

    cmsCIELab labOfColour(const Rgb& rgb) const {
        cmsCIELab lab{};
        cmsDoTransform(sRgbToLab.get(), rgb.data(), &lab, 1);
        return lab;
    }
};

ColourProof::ColourProof(const QByteArray& printerProfile, const QByteArray& screenProfile, ProofSettings settings,
                         const QString& profileName)
    : transforms_(std::make_unique<Transforms>()), settings_(settings), profileName_(profileName) {
    Transforms& t = *transforms_;
    lcms::Context& c = t.context;
    // Throws whenever it is called, so the code after each check can rely on the handle being
    // there.
    const auto fail = [&](const QString& otherwise) {
        throw ProfileError(QStringLiteral("%1 で色を変換できません: %2").arg(profileName, c.takeError(otherwise)));
    };
    const QString noTransform = QStringLiteral("LittleCMS が変換を作れません");
    const cmsUInt32Number intent = lcmsIntent(settings.intent);
    const cmsUInt32Number bpc = settings.blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0;
    const cmsUInt32Number shown = screenIntent(settings.intent);

    t.sRgb = c.sRgb();
    t.lab = c.lab();
    t.printer = c.openProfile(printerProfile);
    if (!t.sRgb || !t.lab) fail(noTransform);
    if (!t.printer) fail(QStringLiteral("プロファイルを読めません"));
    // The printer's profile is the destination of toPrinter and the source of the two transforms
    // out of the printer, hence Both; the screen's is only a destination, hence Output further
    // down.
    if (const std::optional<QString> why = profileTablesProblem(t.printer.get(), ProfileUse::Both)) fail(*why);
    const cmsColorSpaceSignature space = cmsGetColorSpace(t.printer.get());
    const cmsUInt32Number printerFormat = deviceFormat(space);
    t.channels = deviceChannels(space);
    t.channelMaximum = deviceChannelMaximum(space);

    // The chosen intent and black point compensation act on this step alone; the steps out of the
    // printer use `shown`.
    t.toPrinter.reset(cmsCreateTransformTHR(c.get(), t.sRgb.get(), TYPE_RGB_DBL, t.printer.get(), printerFormat, intent,
                                            cmsFLAGS_NOCACHE | bpc));
    if (!t.toPrinter) fail(noTransform);
    // Uses the same intent as the step to the screen, so that the difference is measured on the
    // colour the proof shows.
    t.printerToLab.reset(cmsCreateTransformTHR(c.get(), t.printer.get(), printerFormat, t.lab.get(), TYPE_Lab_DBL, shown,
                                               cmsFLAGS_NOCACHE));
    if (!t.printerToLab) fail(noTransform);
    // Relative colorimetric whatever the proof's intent, so sRGB white is Lab 100, 0, 0. In an
    // absolute proof the paper's tint therefore counts towards the difference.
    t.sRgbToLab.reset(cmsCreateTransformTHR(c.get(), t.sRgb.get(), TYPE_RGB_DBL, t.lab.get(), TYPE_Lab_DBL,
                                            INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    if (!t.sRgbToLab) fail(noTransform);

    // The screen's profile is the last step. One that cannot be used is
    // the screen's fault, never the printer's: sRGB stands in for it.
    const auto toScreen = [&](cmsHPROFILE screen) {
        return lcms::Transform(cmsCreateTransformTHR(c.get(), t.printer.get(), printerFormat, screen, TYPE_RGB_DBL,
                                                     shown, cmsFLAGS_NOCACHE));
    };
    if (!screenProfile.isEmpty()) {
        // Closed at the end of this block although printerToScreen lives on: a LittleCMS transform
        // does not need its profiles once it has been created.
        const lcms::Profile screen = c.openProfile(screenProfile);
        QString why;
        QString name;
        if (!screen) {
            why = c.takeError(QStringLiteral("ICC プロファイルとして読めません"));
        } else {
            name = lcms::description(screen.get());
            if (cmsGetColorSpace(screen.get()) != cmsSigRgbData) {
                why = QStringLiteral("RGB のプロファイルではありません");
            } else if (const std::optional<QString> problem = profileTablesProblem(screen.get(), ProfileUse::Output)) {
                why = *problem;
            } else {
                t.printerToScreen = toScreen(screen.get());
                if (!t.printerToScreen) why = c.takeError(noTransform);
            }
        }
        // Each failure above leaves the transform empty and sets why, so one test covers them all.
        // The name is still empty when the profile could not be opened, and the note then leaves
        // it out.
        if (!t.printerToScreen) {
            screenNote_ = QStringLiteral("画面のプロファイル%1を使えないため、画面を sRGB とみなしています: %2")
                              .arg(name.isEmpty() ? QString() : QStringLiteral("「%1」").arg(name), why);
        }
    }
    // Also reached when no screen profile was given; screenNote_ then stays empty.
    if (!t.printerToScreen) {
        // The result is dropped on purpose: a message left over from the screen's profile must not
        // be reported by fail() below as the printer's.
        c.takeError();
        t.printerToScreen = toScreen(t.sRgb.get());
        if (!t.printerToScreen) fail(noTransform);
    }

    t.gamutIntent = shown;
    // True for relative or absolute colorimetric without compensation, where toPrinter is already
    // the transform gamut() would build. Perceptual and saturation never match, since `shown` is
    // relative colorimetric for them.
    t.gamutIsProof = intent == shown && bpc == 0;
}

// Defined here because std::unique_ptr needs the complete Transforms to delete it.
ColourProof::~ColourProof() = default;

const ProofedColour& ColourProof::of(TColor color) {
    // Drops the top byte, so $FF336699 and $00336699 share one stored answer.
    const TColor rgb = color & 0x00FFFFFF;
    Transforms& t = *transforms_;
    if (const auto found = t.proofs.find(rgb); found != t.proofs.end()) return found->second;

    const Rgb in = rgbOf(rgb);
    const auto printed = t.printerValues(t.toPrinter.get(), in);
    Rgb out{};
    cmsDoTransform(t.printerToScreen.get(), printed.data(), out.data(), 1);
    const cmsCIELab original = t.labOfColour(in);
    const cmsCIELab printedLab = t.labOfPrinted(printed);

    ProofedColour proofed;
    proofed.proof = rgbColor(byteOf(out[0]), byteOf(out[1]), byteOf(out[2]));
    proofed.deltaE = colourDifference(original, printedLab);
    // References to unordered_map elements survive rehashing and no entry is ever erased, so the
    // returned reference holds as long as this object does.
    return t.proofs.emplace(rgb, proofed).first->second;
}

const GamutVerdict& ColourProof::gamut(TColor color) {
    const TColor rgb = color & 0x00FFFFFF;
    Transforms& t = *transforms_;
    if (const auto found = t.verdicts.find(rgb); found != t.verdicts.end()) return found->second;

    GamutVerdict verdict;
    if (t.gamutIsProof) {
        // Taken from of() and not computed again, so the verdict rests on exactly the figure shown
        // with the proof.
        verdict.deltaE = of(rgb).deltaE;
    } else {
        if (!t.gamutToPrinter) {
            // Takes over toPrinter's output format, so that channels and channelMaximum also fit
            // the values clipped from this transform.
            t.gamutToPrinter.reset(cmsCreateTransformTHR(t.context.get(), t.sRgb.get(), TYPE_RGB_DBL, t.printer.get(),
                                                         cmsGetTransformOutputFormat(t.toPrinter.get()), t.gamutIntent,
                                                         cmsFLAGS_NOCACHE));
            // Nothing has been stored at this point, so a later question for the colour tries to
            // build the transform again.
            if (!t.gamutToPrinter) {
                throw ProfileError(QStringLiteral("%1 で色域を調べられません: %2")
                                       .arg(profileName_, t.context.takeError(QStringLiteral("LittleCMS が変換を作れません"))));
            }
        }
        const Rgb in = rgbOf(rgb);
        const cmsCIELab original = t.labOfColour(in);
        const cmsCIELab printedLab = t.labOfPrinted(t.printerValues(t.gamutToPrinter.get(), in));
        verdict.deltaE = colourDifference(original, printedLab);
    }
    // The limit itself still counts as reached: a difference of 2.0 is in gamut, 2.1 is not.
    verdict.inGamut = !(verdict.deltaE > kOutOfGamutDeltaE);
    return t.verdicts.emplace(rgb, verdict).first->second;
}

}  // namespace vex
