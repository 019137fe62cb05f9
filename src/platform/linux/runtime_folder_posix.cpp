#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime_folder.h"

namespace vex {

namespace {

// Whether `path` is a folder of this user's that no one else may enter, as
// a runtime folder must be.
bool isPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

}  // namespace

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // Where Qt would look (the temporary folder, "runtime-" and the user),
    // by the user's number; a fresh folder of its own when that name is
    // taken by anything but this user's private folder.
    const QByteArray base = QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray::number(::geteuid());
    QByteArray folder = base;
    if (::mkdir(folder.constData(), 0700) != 0 && !(errno == EEXIST && isPrivateFolder(folder))) {
        QByteArray pattern = base + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) return;
        folder = pattern;
    }
    // mkdir's mode is narrowed by the umask, never widened: 0700 or less.
    if (!isPrivateFolder(folder) && ::chmod(folder.constData(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", folder);
}

}  // namespace vex
