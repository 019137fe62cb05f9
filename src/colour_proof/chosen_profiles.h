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

// The largest settings file read; a larger one counts as holding nothing.
inline constexpr qint64 kMaxProfileChoicesBytes = 256 * 1024;

// "printer-profiles" in the user's configuration folder for the program
// (QStandardPaths::AppConfigLocation: ~/.config/Vexmira on Linux).
QString profileChoicesFile();

// The choices in the settings file `file`, read afresh at every question,
// so that two running copies of the program do not undo each other's
// choices; written whole through a replacement file, never half.
class ChosenProfiles {
  public:
    explicit ChosenProfiles(QString file = profileChoicesFile()) : file_(std::move(file)) {}

    const QString& file() const { return file_; }
    void setFile(const QString& file) { file_ = file; }

    // Every choice the file holds; none when it is missing, unreadable or
    // too large.
    ProfileChoices all() const;
    // The file chosen for `printer`; empty when none.
    QString fileFor(const QString& printer) const;
    // Remembers `profileFile` for `printer`. Throws Error naming the
    // settings file and the system's reason when it cannot be written.
    void remember(const QString& printer, const QString& profileFile);
    // Forgets the choice for `printer`; nothing is written when there is
    // none. Throws Error as remember.
    void forget(const QString& printer);

  private:
    void write(const ProfileChoices& choices);
    QString file_;
};

}  // namespace vex
