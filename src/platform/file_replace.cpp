#include "platform/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "platform/file_access.h"

namespace vex {

namespace {

std::filesystem::path fsPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

QString shown(const QString& name) {
    return QDir::toNativeSeparators(name);
}

QString systemMessage(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

[[noreturn]] void throwCannotWrite(const QString& target, const QString& reason) {
    throw Error(QStringLiteral("%1 に書き込めません: %2").arg(shown(target), reason));
}

// Whether a file system entry of that name exists, dangling links included.
bool entryExists(const QString& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(name), error));
}

}  // namespace

QString withExtension(const QString& fileName, const QString& extension) {
    const qsizetype slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? fileName.left(dot) : fileName;
    return stem + extension;
}

void replaceFileKeepingBackup(const QString& target, const QString& backup,
                              const QByteArray& contents) {
    const QFileInfo targetInfo(target);
    // Written beside the target, so that moving it into place is a rename
    // within one file system. A new report gets the mode the umask gives, a
    // replaced one keeps the earlier file's mode.
    ReplacementFile file(target);
    if (const std::optional<QString> reason = file.write(contents))
        throwCannotWrite(target, *reason);

    const bool hadTarget = entryExists(target);
    std::error_code error;
    if (hadTarget && QFileInfo(backup).absoluteFilePath() != targetInfo.absoluteFilePath()) {
        // rename replaces an older backup in one step, so a failure here
        // leaves both the target and the older backup as they were.
        std::filesystem::rename(fsPath(target), fsPath(backup), error);
        if (error) {
            throw Error(QStringLiteral("%1 を %2 に退避できません: %3")
                            .arg(shown(target), shown(backup), systemMessage(error)));
        }
    }
    if (const std::optional<QString> reason = file.commit()) {
        if (hadTarget) {
            std::error_code restoreError;
            std::filesystem::rename(fsPath(backup), fsPath(target), restoreError);
        }
        throwCannotWrite(target, *reason);
    }
}

}  // namespace vex
