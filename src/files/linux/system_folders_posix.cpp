#include "files/program_folders.h"

namespace vex {

QStringList systemFolders() {
    // The system's own folders and the prefixes that package managers
    // install into (Debian's /usr and /opt, Snap, Flatpak, Nix, Guix).
    return {QStringLiteral("/usr"),      QStringLiteral("/opt"),
            QStringLiteral("/bin"),      QStringLiteral("/sbin"),
            QStringLiteral("/lib"),      QStringLiteral("/lib32"),
            QStringLiteral("/lib64"),    QStringLiteral("/libx32"),
            QStringLiteral("/etc"),      QStringLiteral("/boot"),
            QStringLiteral("/snap"),     QStringLiteral("/var/lib/snapd"),
            QStringLiteral("/app"),      QStringLiteral("/var/lib/flatpak"),
            QStringLiteral("/nix"),      QStringLiteral("/gnu")};
}

}  // namespace vex
