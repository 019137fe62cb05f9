#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/printer_profile_report.h"

namespace vex {

class Printer;

// Where a printer profile came from.
enum class ProfileOrigin {
    Colord,    // colord's profile for the print queue
    Printer,   // one the printer itself names (printer-icc-profiles)
    UserFile,  // a file the user chose for the printer
    Generic,   // Ghostscript's generic CMYK profile, a simulation
};

// The job a profile is looked for, as the printer object describes it.
struct PrinterProfileQuery {
    QString queue;       // the print queue's name; empty for none
    QString colorMode;   // "color" or "monochrome"; empty for colour
    QString mediaType;   // empty when not known
    int resolution = 0;  // dpi; 0 when not known
    // The question for the profiles the printer itself names
    // (Printer::reportedProfilesQuestion); empty when it cannot be asked.
    std::function<std::vector<ReportedPrinterProfile>()> reportedProfiles;
    QString userFile;    // the file the user chose for this printer, if any
    // Why the files chosen for the printers could not be read (naming the
    // settings file and the system's reason); empty when they could. The
    // user may then have chosen a file that cannot be known.
    QString userFileProblem;
    QString colordBus;   // for tests: the D-Bus address colord answers on
};

// The query for the current printer of `printer`: its queue, colour mode,
// resolution and the question for the profiles it names itself. Throws
// PrinterError when the printer cannot tell.
PrinterProfileQuery profileQueryFor(const Printer& printer);

// A printer profile found for a printer, checked (an ICC output profile
// LittleCMS reads), with where it came from.
struct PrinterProfile {
    QByteArray bytes;
    // How the program names it, ready to be shown: the generic profile as
    // a simulation, never as the printer's own; a file by its file name; a
    // profile of the printer by the name it gives; control characters
    // written out (shownText).
    QString name;
    QString description;  // the profile's own description; empty when it has none
    QString source;       // the file, or the address it was fetched from, as it is
    ProfileOrigin origin = ProfileOrigin::Generic;
    // The printer's own profiles passed over, each with why.
    QStringList skipped;
};

// Ghostscript's generic CMYK printer profile (Debian's libgs-common).
QString genericCmykProfileFile();
// "汎用 CMYK（シミュレーション）"
QString genericCmykProfileName();
// Where the profile came from, as the information page and the header say.
QString originText(ProfileOrigin origin);

// The printer profile in `file`, named `name`; throws ProfileError, naming
// the file and why, when it is no printer's profile.
PrinterProfile printerProfileFromFile(const QString& file, const QString& name, ProfileOrigin origin);

// The printer's own profile, the first of: colord's for the queue, the
// first usable one the printer names, the file the user chose. Nothing
// when none is known. The printer is believed in nothing: a profile of its
// own that cannot be fetched or used is passed over, why added to
// `skipped`. Colord's profile and the user's file are the machine's and the
// user's own choices: one that cannot be used throws ProfileError, naming
// the file and why. When neither colord nor the printer gives one and the
// user's choices could not be read, `userFileProblem` is added to
// `skipped`. Asks colord and the printer, which can take seconds: never on
// the window's thread.
std::optional<PrinterProfile> findPrinterOwnProfile(const PrinterProfileQuery& query, QStringList& skipped);

// The printer's own profile, else the generic simulation (throws
// ProfileError when that is not installed either).
PrinterProfile findPrinterProfile(const PrinterProfileQuery& query);

}  // namespace vex
