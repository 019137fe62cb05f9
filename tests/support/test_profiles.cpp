/*
 * Builds ICC profiles in memory with LittleCMS and returns their bytes. The simple ones are the
 * library's own sRGB profile, some with another device class or white point. The table-based ones
 * start from printerPlaceholder, sample conversions made with SrgbLab onto a grid in
 * sampledPipeline, and attach the results with writePipeline. Each build ends in saved, which
 * turns the profile into bytes and closes it. The generic CMYK profile is read from a file
 * instead.
 */
#include "support/test_profiles.h"

#include <lcms2.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

#include "colour_proof/printer_profile_source.h"

namespace vex::test {

namespace {

// Takes over the profile and closes it, so the caller must not use the handle afterwards. The
// first save, without a buffer, only reports the size needed; the second fills the buffer.
QByteArray saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

QByteArray sRgbAs(cmsProfileClassSignature deviceClass) {
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsSetDeviceClass(profile, deviceClass);
    return saved(profile);
}

}  // namespace

QByteArray sRgbProfileBytes() { return saved(cmsCreate_sRGBProfile()); }
QByteArray sRgbPrinterProfileBytes() { return sRgbAs(cmsSigOutputClass); }
QByteArray sRgbInputProfileBytes() { return sRgbAs(cmsSigInputClass); }

QByteArray genericCmykBytes() {
    QFile file(genericCmykProfileFile());
    // Empty bytes mean that the file could not be opened.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool genericCmykRequired() { return qEnvironmentVariable("VEXMIRA_REQUIRE_CUPS") == QLatin1String("1"); }

}  // namespace vex::test

namespace vex::test {

namespace {

// Grid points per input channel: a table holds 9^3 = 729 nodes for three inputs and 9^4 = 6561 for
// four.
constexpr int kGrid = 9;

// The paper's white: a little darker and warmer than D50.
constexpr cmsCIEXYZ kPaperWhite{0.9642 * 0.93, 0.93, 0.8249 * 0.86};

// A CLUT stage of `in` to `out` channels sampled through `sample`, which
// takes and gives values in 0..1 (Lab as L/100, (a+128)/255, (b+128)/255).
struct Sampler {
    std::function<void(const double* in, double* out)> sample;
    int outputs;
};

int sampleCallback(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) {
    const auto* sampler = static_cast<const Sampler*>(cargo);
    double inValues[cmsMAXCHANNELS]{};
    double outValues[cmsMAXCHANNELS]{};
    for (int i = 0; i < cmsMAXCHANNELS; ++i) inValues[i] = in[i] / 65535.0;
    sampler->sample(inValues, outValues);
    // Clamping comes before the conversion, as a value outside 0..1 would not fit 16 bits. For
    // example, 1.02 is stored as 65535.
    for (int i = 0; i < sampler->outputs; ++i)
        out[i] = static_cast<cmsUInt16Number>(std::lround(std::clamp(outValues[i], 0.0, 1.0) * 65535.0));
    // A zero result would make LittleCMS stop the sampling.
    return TRUE;
}

cmsPipeline* sampledPipeline(int inputs, int outputs, const std::function<void(const double*, double*)>& sample) {
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, static_cast<cmsUInt32Number>(inputs),
                                             static_cast<cmsUInt32Number>(outputs));
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, kGrid, static_cast<cmsUInt32Number>(inputs),
                                            static_cast<cmsUInt32Number>(outputs), nullptr);
    // May live on the stack: the table is filled during the call below, and sample is not needed
    // after it.
    Sampler sampler{sample, outputs};
    cmsStageSampleCLut16bit(clut, sampleCallback, &sampler, 0);
    // Identity curves around the table: the form ICC's lutAtoB and lutBtoA
    // tables store.
    cmsPipelineInsertStage(pipeline, cmsAT_END,
                           cmsStageAllocToneCurves(nullptr, static_cast<cmsUInt32Number>(inputs), nullptr));
    // The pipeline owns its stages once they are inserted, so freeing it frees the table too.
    cmsPipelineInsertStage(pipeline, cmsAT_END, clut);
    cmsPipelineInsertStage(pipeline, cmsAT_END,
                           cmsStageAllocToneCurves(nullptr, static_cast<cmsUInt32Number>(outputs), nullptr));
    return pipeline;
}

// Lab (encoded 0..1 as a CLUT sees it) to and from sRGB (0..1), through
// LittleCMS's own sRGB and Lab profiles.
struct SrgbLab {
    // The transforms are made from the two profiles, so the members must stay declared with the
    // profiles first: members are initialised in the order of declaration.
    SrgbLab()
        : sRgb(cmsCreate_sRGBProfile()),
          lab(cmsCreateLab4Profile(nullptr)),
          toLab(cmsCreateTransform(sRgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)),
          fromLab(cmsCreateTransform(lab, TYPE_Lab_DBL, sRgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)) {}
    ~SrgbLab() {
        cmsDeleteTransform(toLab);
        cmsDeleteTransform(fromLab);
        cmsCloseProfile(lab);
        cmsCloseProfile(sRgb);
    }
    void rgbFromEncodedLab(const double* encoded, double* rgb) const {
        const cmsCIELab lab{encoded[0] * 100.0, encoded[1] * 255.0 - 128.0, encoded[2] * 255.0 - 128.0};
        cmsDoTransform(fromLab, &lab, rgb, 1);
        // Lab covers colours that sRGB cannot show, whose converted values fall outside 0..1.
        for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(rgb[i], 0.0, 1.0);
    }
    void encodedLabFromRgb(const double* rgb, double* encoded) const {
        cmsCIELab lab{};
        cmsDoTransform(toLab, rgb, &lab, 1);
        // A neutral mid grey, L 50 with a and b 0, becomes 0.5, 0.502, 0.502.
        encoded[0] = lab.L / 100.0;
        encoded[1] = (lab.a + 128.0) / 255.0;
        encoded[2] = (lab.b + 128.0) / 255.0;
    }
    cmsHPROFILE sRgb;
    cmsHPROFILE lab;
    cmsHTRANSFORM toLab;
    cmsHTRANSFORM fromLab;
};

cmsHPROFILE printerPlaceholder(cmsColorSpaceSignature space, const char* description) {
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    // Version 4 matches the encoding of SrgbLab: its 16-bit Lab puts L 100 at 65535, where the
    // 16-bit tables of version 2 put it at 65280.
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, space);
    cmsSetPCS(profile, cmsSigLabData);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    return profile;
}

void writePipeline(cmsHPROFILE profile, cmsTagSignature tag, cmsPipeline* pipeline) {
    // The profile keeps its own copy of the pipeline, so the caller's is freed here and must not
    // be used again.
    cmsWriteTag(profile, tag, pipeline);
    cmsPipelineFree(pipeline);
}

}  // namespace

QByteArray smallCmykPrinterProfileBytes() {
    const SrgbLab convert;
    cmsHPROFILE profile = printerPlaceholder(cmsSigCmykData, "Vexmira test CMYK");
    // sRGB to inks: the grey part as black, the rest as C, M, Y.
    writePipeline(profile, cmsSigBToA0Tag, sampledPipeline(3, 4, [&](const double* lab, double* cmyk) {
                      double rgb[3];
                      convert.rgbFromEncodedLab(lab, rgb);
                      // The inverse of the inks' colours below.
                      for (double& v : rgb) v = std::clamp((v - 0.04) / 0.96, 0.0, 1.0);
                      // The brightest channel sets the black. A grey of 0.52 becomes 0.5 above, so
                      // k is 0.5 and C, M and Y are 0; the table below turns that back into 0.04 +
                      // 0.96 * 0.5 = 0.52.
                      const double k = 1.0 - std::max({rgb[0], rgb[1], rgb[2]});
                      // For pure black, 1 - k is 0, so the coloured inks are set to 0 instead of
                      // dividing by it.
                      for (int i = 0; i < 3; ++i) cmyk[i] = k >= 1.0 ? 0.0 : (1.0 - rgb[i] - k) / (1.0 - k);
                      cmyk[3] = k;
                  }));
    // Inks to sRGB, with a black that is not quite black.
    writePipeline(profile, cmsSigAToB0Tag, sampledPipeline(4, 3, [&](const double* cmyk, double* lab) {
                      double rgb[3];
                      for (int i = 0; i < 3; ++i) rgb[i] = 0.04 + 0.96 * (1.0 - cmyk[i]) * (1.0 - cmyk[3]);
                      convert.encodedLabFromRgb(rgb, lab);
                  }));
    return saved(profile);
}

QByteArray fourIntentPrinterProfileBytes() {
    const SrgbLab convert;
    cmsHPROFILE profile = printerPlaceholder(cmsSigRgbData, "Vexmira test four intents");
    // Replaces the D50 white of the placeholder. ICC gives absolute colorimetric no table of its
    // own: it uses the colorimetric one together with this white, so a white other than D50 sets
    // the fourth intent apart.
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, &kPaperWhite);
    // Each intent's table bends the device values its own way.
    const auto toDevice = [&](double exponent) {
        return sampledPipeline(3, 3, [&convert, exponent](const double* lab, double* rgb) {
            convert.rgbFromEncodedLab(lab, rgb);
            // Black and white stay put, as 0 and 1 are unchanged by the power; 0.5 becomes about
            // 0.42 with 1.25 and 0.57 with 0.8.
            for (int i = 0; i < 3; ++i) rgb[i] = std::pow(rgb[i], exponent);
        });
    };
    // BToA0 is perceptual, BToA1 relative colorimetric and BToA2 saturation.
    writePipeline(profile, cmsSigBToA0Tag, toDevice(1.0));
    writePipeline(profile, cmsSigBToA1Tag, toDevice(1.25));
    writePipeline(profile, cmsSigBToA2Tag, toDevice(0.8));
    writePipeline(profile, cmsSigAToB0Tag, sampledPipeline(3, 3, [&](const double* rgb, double* lab) {
                      convert.encodedLabFromRgb(rgb, lab);
                  }));
    return saved(profile);
}

QByteArray tintedMatrixPrinterProfileBytes() {
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, &kPaperWhite);
    return saved(profile);
}

QByteArray withHeaderColourSpace(QByteArray profile, const char (&space)[5]) {
    // The ICC header holds the colour space signature in bytes 16 to 19. Only the four letters are
    // copied, not the closing zero of the literal; bytes too short to hold the field come back
    // unchanged.
    if (profile.size() >= 20) profile.replace(16, 4, QByteArray(space, 4));
    return profile;
}

}  // namespace vex::test
