#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/types.h>

namespace vex::test {

// Conditions a child process runs under that the test process itself must
// not take on: a file size limit makes every write past it fail as a full
// disk does; an unprivileged user makes folder permissions bind even when
// the tests run as the super-user.
struct ChildConditions {
    std::optional<off_t> fileSizeLimit;
    bool unprivileged = false;
    // The file mode creation mask the child runs with.
    std::optional<mode_t> umask;
    // A folder over which the child mounts a small file system that is
    // already full, in a mount namespace of its own (the folder as seen by
    // everyone else is untouched). Needs the right to mount (the
    // super-user); see canMountFullFileSystem. The filler file is named
    // kFillerName.
    QString fullFileSystemAt;
};

inline constexpr char kFillerName[] = "filler";

// Whether a child can mount a full file system here.
bool canMountFullFileSystem();

// The user and group an unprivileged child runs as ("nobody").
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// Folder permissions for a test with an unprivileged child: read and enter
// for everyone, write for no one; and everything for everyone.
inline constexpr QFileDevice::Permissions kReadOnlyForAll =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
inline constexpr QFileDevice::Permissions kOpenToAll =
    kReadOnlyForAll | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

struct ChildOutcome {
    bool exitedNormally = false;  // neither a signal nor a failed set-up
    int signal = 0;               // the signal that ended it, 0 for none
    QByteArray report;            // what the body returned
};

// Forks, sets up the conditions in the child, runs `body` there and hands
// back what it returned. The child never returns into the test runner; one
// that has not finished within a minute is killed (exitedNormally false).
// `liftFileSizeLimit` inside the body takes the limit away again, so the
// body can show the program goes on once the disk has room.
ChildOutcome runInChild(const ChildConditions& conditions, const std::function<QByteArray()>& body);
void liftFileSizeLimit();

}  // namespace vex::test
#endif
