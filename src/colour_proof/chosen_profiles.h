#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

namespace vex {

// The profile file the user chose for each printer, kept between runs in
// one small settings file of the program's own. One line per printer:
// the printer's name and the file's full name, separated by a tab, each
// percent-encoded UTF-8 so that no name can break a line; lines starting
// with "#" are comments. The file comes from the disk and may have been
// damaged or written by someone else: a line that does not read exactly
// so (no tab, a field that is not percent-encoded UTF-8, an empty name, a
// file name that is not a full one, a NUL anywhere) is passed over;
// a later line for the same printer replaces an earlier one.
using ProfileChoices = std::map<QString, QString>;  // printer -> file

ProfileChoices parseProfileChoices(const QByteArray& text);
QByteArray formatProfileChoices(const ProfileChoices& choices);

// The largest settings file read; a larger one is refused, never replaced.
inline constexpr qint64 kMaxProfileChoicesBytes = 256 * 1024;

// "printer-profiles" in the user's configuration folder for the program
// (QStandardPaths::AppConfigLocation: ~/.config/Vexmira on Linux).
QString profileChoicesFile();

// The file chosen for one printer as far as the settings file tells.
struct ChosenFile {
    QString file;     // empty when none is chosen, or when the file cannot be read
    QString problem;  // why the settings file cannot be read; empty when it was read or is not there
};

// The choices in the settings file `file`, read afresh at every question,
// so that two running copies of the program do not undo each other's
// choices; written whole through a replacement file, never half. A missing
// file holds no choices; one that is there and cannot be read whole (too
// large, unreadable, not a regular file) is never replaced, so that none
// of the choices it may hold is lost.
class ChosenProfiles {
  public:
    explicit ChosenProfiles(QString file = profileChoicesFile()) : file_(std::move(file)) {}

    const QString& file() const { return file_; }
    void setFile(const QString& file) { file_ = file; }

    // Every choice the file holds; none when it is missing. Throws Error
    // naming the settings file and why when it cannot be read.
    ProfileChoices all() const;
    // The file chosen for `printer`; empty when none. Throws Error as all().
    QString fileFor(const QString& printer) const;
    // The file chosen for `printer`, or why the choices cannot be known:
    // for a search that goes on without the user's choice and says why.
    ChosenFile choiceFor(const QString& printer) const;
    // Remembers `profileFile` for `printer`. Throws Error naming the
    // settings file and the system's reason when it cannot be read or
    // written; nothing is written then.
    void remember(const QString& printer, const QString& profileFile);
    // Forgets the choice for `printer`; nothing is written when there is
    // none. Throws Error as remember.
    void forget(const QString& printer);

  private:
    // The choices, or (with none) why the file cannot be read.
    struct Read {
        ProfileChoices choices;
        QString problem;
    };
    Read read() const;
    void write(const ProfileChoices& choices);
    QString file_;
};

}  // namespace vex
