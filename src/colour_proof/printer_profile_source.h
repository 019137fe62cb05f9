#pragma once

#include <QString>
#include <vector>

namespace vex {

// Where a printer profile came from.
enum class ProfileOrigin {
    Colord,    // colord's profile for the print queue
    UserFile,  // a file the user chose for the printer
    Generic,   // Ghostscript's generic CMYK profile, a simulation
};

struct ProfileCandidate {
    QString file;
    // How the program names it: the generic profile as a simulation, never
    // as the printer's own; the others by their file name.
    QString name;
    ProfileOrigin origin;
};

// The job a profile is looked for, as the printer object describes it.
struct PrinterProfileQuery {
    QString queue;       // the print queue's name; empty for none
    QString colorMode;   // "color" or "monochrome"; empty for colour
    QString mediaType;   // empty when not known
    int resolution = 0;  // dpi; 0 when not known
    QString userFile;    // the file the user chose for this printer, if any
    QString colordBus;   // for tests: the D-Bus address colord answers on
};

// Ghostscript's generic CMYK printer profile (Debian's libgs-common).
QString genericCmykProfileFile();
// "汎用 CMYK（シミュレーション）"
QString genericCmykProfileName();
// Where the profile came from, as the information page and the header say.
QString originText(ProfileOrigin origin);

// The printer's own profiles, best first: colord's for the queue, then the
// file the user chose. Empty when no profile of the printer is known.
std::vector<ProfileCandidate> printerOwnProfiles(const PrinterProfileQuery& query);

// Every profile offered for the printer: its own, then always the generic
// simulation.
std::vector<ProfileCandidate> printerProfileCandidates(const PrinterProfileQuery& query);

}  // namespace vex
