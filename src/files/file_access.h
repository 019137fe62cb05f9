#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include "platform/termination.h"

namespace vex {

// Reading and writing the files the program reads and makes, with the
// system's reason for every failure. Only regular files are read: a folder,
// named pipe, socket or device is refused at once, without any call that
// could wait for another process. The system-specific parts live in
// files/linux (POSIX calls) and files/other (Qt's file classes).

// A whole regular file, or why it could not be read. `tooLarge` is set, with
// no bytes, for a file of more than the allowed size; `missing`, with the
// system's reason, when nothing is there by that name, so that a caller can
// tell a file not yet made from one that is there and cannot be read.
struct FileReadResult {
    std::optional<QByteArray> bytes;
    QString reason;  // the system's reason when bytes is empty and !tooLarge
    bool tooLarge = false;
    bool missing = false;
};

// Reads the regular file `name` whole. A file larger than `maxBytes` (also
// one that grows past it while being read) is refused with `tooLarge`.
FileReadResult readRegularFile(const QString& name, qint64 maxBytes);

// A new content for `target`, written to a temporary file beside it and
// moved into its place only once it is complete and on the disk, so a
// failure leaves the target as it was. A new file gets the mode the user's
// umask gives (as the system's open with mode 0666 does); a replaced file
// keeps its mode. The temporary file is removed unless it was committed.
class ReplacementFile {
  public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Refuses an existing target that may not be written in place (a
    // write-protected file), as writing it in place would be refused;
    // replacing it through its folder would bypass that protection.
    void refuseWriteProtectedTarget() { refuseWriteProtected_ = true; }

    // Creates the temporary file and writes all of `bytes` to the disk.
    // Nothing when it worked, else the system's reason. An existing target
    // that is not a regular file is refused.
    std::optional<QString> write(QByteArrayView bytes);
    // Moves the written file into the target's place. Nothing when it
    // worked, else the system's reason.
    std::optional<QString> commit();

    const QString& target() const { return target_; }
    const QString& temporaryName() const { return temp_; }

  private:
    QString target_;
    QString temp_;
    termination::RemovedWhenStopped removal_;
    bool refuseWriteProtected_ = false;
    bool committed_ = false;
};

// A free name for a temporary file in the folder of `name`, short whatever
// the length of `name` (".vexmira-" six hexadecimal digits ".tmp"), so
// that any name the folder accepts can be written through it.
QString temporaryNameBeside(const QString& name);

// The steps of a file replacement at which tests stop the program.
enum class ReplacementStep {
    Written,   // the new content is complete in its temporary file
    BackedUp,  // the earlier file is also at the backup name
};

// For tests: runs at each step of every replacement, with the temporary
// file's name. An empty function removes it.
void setReplacementStepHook(std::function<void(ReplacementStep, const QString&)> hook);
void runReplacementStepHook(ReplacementStep step, const QString& temporaryName);

// Writes `bytes` as the whole content of `target` through a
// ReplacementFile; a symbolic link to a file has that file rewritten.
// Nothing when it worked, else the system's reason.
std::optional<QString> replaceFileContents(const QString& target, QByteArrayView bytes,
                                           bool refuseWriteProtected = true);

// The reason given for an entry that exists but is not a regular file
// (folder, named pipe, socket, device), or nothing for a regular file or
// a missing one.
std::optional<QString> notRegularFileReason(const QString& name);

}  // namespace vex
