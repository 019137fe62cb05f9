/*
 * Checks that a profile's tables agree with its header before they are used in a transform, and
 * turns a device colour space into its channel count, value range and pixel format. deviceChannels
 * is the base of this: profileTablesProblem compares the tables with its count, and deviceFormat
 * writes that count into the format. A space for which it gives 0 is refused before a table is
 * read, and the first mismatch ends the check.
 */
#include "colour_proof/profile_tables.h"

#include <array>

namespace vex {

namespace {

struct Table {
    cmsTagSignature tag;
    bool toPcs;  // A-to-B (device to connection space), else B-to-A
};

// Every table through which LittleCMS turns colours into or out of the
// profile's device space: the three intents, 16-bit and floating-point.
constexpr std::array<Table, 12> kTables{{
    {cmsSigAToB0Tag, true},
    {cmsSigAToB1Tag, true},
    {cmsSigAToB2Tag, true},
    {cmsSigDToB0Tag, true},
    {cmsSigDToB1Tag, true},
    {cmsSigDToB2Tag, true},
    {cmsSigBToA0Tag, false},
    {cmsSigBToA1Tag, false},
    {cmsSigBToA2Tag, false},
    {cmsSigBToD0Tag, false},
    {cmsSigBToD1Tag, false},
    {cmsSigBToD2Tag, false},
}};

bool usedFor(const Table& table, ProfileUse use) {
    // Input keeps the rows whose toPcs is true and Output those where it is false, since the inner
    // comparison yields false for Output.
    return use == ProfileUse::Both || table.toPcs == (use == ProfileUse::Input);
}

}  // namespace

QString signatureText(cmsUInt32Number signature) {
    QString text;
    // The highest byte is the first character: 0x52474220 gives R, G, B and a space, and trimming
    // leaves "RGB".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((signature >> shift) & 0xFF);
        // A signature read from a file can hold any byte.
        text += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
    }
    return text.trimmed();
}

int deviceChannels(cmsColorSpaceSignature space) {
    switch (space) {
        case cmsSigGrayData:
            return 1;
        case cmsSigRgbData:
        case cmsSigCmyData:
            return 3;
        case cmsSigCmykData:
            return 4;
        default:
            break;
    }
    // 2 to 15 inks, under either of their two names.
    const int pixelType = _cmsLCMScolorSpace(space);
    // These pixel types are numbered consecutively, so the distance from PT_MCH1 plus one is the
    // number of inks: PT_MCH6 gives 5 + 1 = 6.
    if (pixelType >= PT_MCH2 && pixelType <= PT_MCH15) return pixelType - PT_MCH1 + 1;
    return 0;
}

double deviceChannelMaximum(cmsColorSpaceSignature space) {
    // LittleCMS gives CMY, CMYK and five or more inks in per cent, any
    // other space from 0 to 1.
    const int pixelType = _cmsLCMScolorSpace(space);
    // A two-ink space therefore runs to 1 and a six-ink one to 100.
    const bool inks = pixelType == PT_CMY || pixelType == PT_CMYK ||
                      (pixelType >= PT_MCH5 && pixelType <= PT_MCH15);
    return inks ? 100.0 : 1.0;
}

cmsUInt32Number deviceFormat(cmsColorSpaceSignature space) {
    // A byte size of 0 together with the float flag means double, as 8 does not fit the format's
    // three-bit size field. CMYK comes out as four doubles, 32 bytes a pixel.
    return FLOAT_SH(1) | COLORSPACE_SH(static_cast<cmsUInt32Number>(_cmsLCMScolorSpace(space))) |
           CHANNELS_SH(static_cast<cmsUInt32Number>(deviceChannels(space))) | BYTES_SH(0);
}

std::optional<QString> profileTablesProblem(cmsHPROFILE profile, ProfileUse use) {
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    const int channels = deviceChannels(space);
    if (channels == 0) {
        return QStringLiteral(
                   "色空間 %1 は機器の色空間（グレー、RGB、CMY、CMYK、2〜15 "
                   "色のインク）ではありません")
            .arg(signatureText(static_cast<cmsUInt32Number>(space)));
    }
    const cmsColorSpaceSignature pcs = cmsGetPCS(profile);
    if (pcs != cmsSigLabData && pcs != cmsSigXYZData) {
        return QStringLiteral("接続色空間 %1 は Lab でも XYZ でもありません")
            .arg(signatureText(static_cast<cmsUInt32Number>(pcs)));
    }
    for (const Table& table : kTables) {
        // A table the profile lacks is passed over, not reported.
        if (!usedFor(table, use) || !cmsIsTag(profile, table.tag)) continue;
        const QString name = signatureText(static_cast<cmsUInt32Number>(table.tag));
        // The pipeline stays the property of the profile and must not be freed here.
        const auto* pipeline = static_cast<const cmsPipeline*>(cmsReadTag(profile, table.tag));
        if (!pipeline) return QStringLiteral("表 %1 を読めません").arg(name);
        const int in = static_cast<int>(cmsPipelineInputChannels(pipeline));
        const int out = static_cast<int>(cmsPipelineOutputChannels(pipeline));
        // The connection space is known to be Lab or XYZ by now, three channels either way. A CMYK
        // profile thus needs 4 to 3 in an A-to-B table and 3 to 4 in a B-to-A table.
        const int wantIn = table.toPcs ? channels : 3;
        const int wantOut = table.toPcs ? 3 : channels;
        if (in != wantIn || out != wantOut) {
            return QStringLiteral(
                       "ヘッダーでは色空間 %1（%2 チャンネル）ですが、表 %3 は %4 チャンネルから "
                       "%5 チャンネルへの表です")
                .arg(signatureText(static_cast<cmsUInt32Number>(space)))
                .arg(channels)
                .arg(name)
                .arg(in)
                .arg(out);
        }
    }
    return std::nullopt;
}

}  // namespace vex
