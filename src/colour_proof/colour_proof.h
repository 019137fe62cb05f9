#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "colors/tcolor.h"
#include "colour_proof/proof_settings.h"

namespace vex {

// What a printer makes of one colour, as the screen shows it.
struct ProofedColour {
    TColor proof = clBlack;   // the proofed colour, in the screen's values
    bool inGamut = true;      // LittleCMS's gamut check of the printer profile
    double deltaE = 0.0;      // ΔE2000 between the colour and its print
};

// A soft proof: sRGB colours turned through a printer profile to the
// screen's profile, as the printer would print them, with LittleCMS's own
// gamut check and the colour difference of each. A sheet has a few hundred
// colours at most, so each is turned once and kept; nothing is turned per
// pixel.
class ColourProof {
public:
    // `printerProfile`: the ICC bytes of the printer (see
    // loadPrinterProfile); `screenProfile`: the screen's ICC bytes, empty
    // for a screen without one (sRGB). Throws ProfileError, naming
    // `profileName`, when LittleCMS cannot build the transforms.
    ColourProof(const QByteArray& printerProfile, const QByteArray& screenProfile, ProofSettings settings,
                const QString& profileName);
    ~ColourProof();
    ColourProof(const ColourProof&) = delete;
    ColourProof& operator=(const ColourProof&) = delete;

    // `color` as an RGB value ($00BBGGRR); a system colour reference is
    // taken as its red, green and blue bytes, so resolve it first.
    const ProofedColour& of(TColor color);
    TColor proof(TColor color) { return of(color).proof; }

    ProofSettings settings() const { return settings_; }
    QString profileName() const { return profileName_; }

private:
    struct Transforms;
    std::unique_ptr<Transforms> transforms_;
    ProofSettings settings_;
    QString profileName_;
};

}  // namespace vex
