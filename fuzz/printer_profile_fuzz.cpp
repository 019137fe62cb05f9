// Any bytes as a printer's colour profile, as a printer on the network can
// hand one over: refused with a reason, or checked and made into proofs of
// every intent that turn colours without a crash; never a colour outside
// the screen's values or a colour difference that is not a number.
#include <QByteArray>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "colour_proof/colour_proof.h"
#include "colour_proof/icc_profile.h"

namespace {

constexpr vex::RenderingIntent kIntents[] = {
    vex::RenderingIntent::Perceptual, vex::RenderingIntent::RelativeColorimetric,
    vex::RenderingIntent::Saturation, vex::RenderingIntent::AbsoluteColorimetric};

constexpr vex::TColor kColours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00,
                                    0xFF0000, 0x808080, 0x123456};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        vex::checkPrinterProfile(bytes, QStringLiteral("fuzz.icc"));
    } catch (const vex::ProfileError&) {
        return 0;
    }
    for (const vex::RenderingIntent intent : kIntents) {
        for (const bool bpc : {true, false}) {
            try {
                vex::ColourProof proof(bytes, {}, {intent, bpc}, QStringLiteral("fuzz.icc"));
                for (const vex::TColor colour : kColours) {
                    const vex::ProofedColour& proofed = proof.of(colour);
                    if ((proofed.proof & 0xFF000000u) != 0) std::abort();
                    if (std::isnan(proofed.deltaE)) std::abort();
                    (void)proof.gamut(colour);
                }
            } catch (const vex::ProfileError&) {
            }
        }
    }
    return 0;
}
