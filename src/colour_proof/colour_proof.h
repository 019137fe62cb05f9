#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "colors/tcolor.h"
#include "colour_proof/proof_settings.h"

namespace vex {

// What a printer makes of one colour, as the screen shows it.
struct ProofedColour {
    TColor proof = clBlack;  // the proofed colour, in the screen's values
    double deltaE = 0.0;     // CIEDE2000 between the colour and its print
};

// Whether the printer reaches a colour at all, whatever the intent maps it
// to: the colour printed relative colorimetric without black point
// compensation (absolute colorimetric, the paper's tint included, when the
// proof is absolute) differs from the colour by more than
// kOutOfGamutDeltaE. Under relative colorimetric without black point
// compensation the difference is the proof's own ΔE, so a mark and the
// figure beside it never disagree.
struct GamutVerdict {
    bool inGamut = true;
    double deltaE = 0.0;  // CIEDE2000 of that print
};

// Differences up to this many ΔE00 count as the colour itself: the round
// trip of an in-gamut colour through a printer's tables is not exact.
inline constexpr double kOutOfGamutDeltaE = 2.0;

// A soft proof: sRGB colours turned through a printer profile to the
// screen's profile, as the printer would print them, with the colour
// difference of each and whether the printer reaches it. A sheet has a
// few hundred colours at most, so each is turned once, in floating point,
// and kept; nothing is turned per pixel. The printer's values are clipped
// to what the printer can lay down before they are seen, so a printer
// profile of matrices and curves shows its paper and its limits too.
class ColourProof {
public:
    // `printerProfile`: the ICC bytes of the printer (see
    // loadPrinterProfile); `screenProfile`: the screen's ICC bytes, empty
    // for a screen without one (sRGB). A screen profile that cannot be
    // used is replaced by sRGB, and screenNote() says so. Throws
    // ProfileError, naming `profileName`, when the printer's profile
    // cannot be used.
    ColourProof(const QByteArray& printerProfile, const QByteArray& screenProfile, ProofSettings settings,
                const QString& profileName);
    ~ColourProof();
    ColourProof(const ColourProof&) = delete;
    ColourProof& operator=(const ColourProof&) = delete;

    // `color` as an RGB value ($00BBGGRR); a system colour reference is
    // taken as its red, green and blue bytes, so resolve it first.
    const ProofedColour& of(TColor color);
    TColor proof(TColor color) { return of(color).proof; }
    // The gamut's verdict on `color`; its transforms are built at the
    // first question, so a proof that shows no marks never pays for them.
    const GamutVerdict& gamut(TColor color);

    ProofSettings settings() const { return settings_; }
    QString profileName() const { return profileName_; }
    // Why the screen's own profile is not used and sRGB stands in for it;
    // empty when it is used, or when the screen has none.
    QString screenNote() const { return screenNote_; }

private:
    struct Transforms;
    std::unique_ptr<Transforms> transforms_;
    ProofSettings settings_;
    QString profileName_;
    QString screenNote_;
};

}  // namespace vex
