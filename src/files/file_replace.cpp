#include "files/file_replace.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "files/file_access.h"
#include "platform/termination.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

std::filesystem::path fsPath(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

QString systemMessage(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

[[noreturn]] void throwCannotWrite(const QString& target, const QString& reason) {
    throw Error(QStringLiteral("%1 に書き込めません: %2").arg(shownFileName(target), reason));
}

// Whether a file system entry of that name exists, dangling links included.
bool entryExists(const QString& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(name), error));
}

[[noreturn]] void throwCannotBackUp(const QString& target, const QString& backup,
                                   const std::error_code& error) {
    throw Error(QStringLiteral("%1 を %2 に退避できません: %3")
                    .arg(shownFileName(target), shownFileName(backup), systemMessage(error)));
}

std::function<std::error_code(const QString&, const QString&)>& hardLinkFunction() {
    static std::function<std::error_code(const QString&, const QString&)> link;
    return link;
}

std::error_code hardLink(const QString& existing, const QString& newName) {
    if (const auto& link = hardLinkFunction()) return link(existing, newName);
    std::error_code error;
    std::filesystem::create_hard_link(fsPath(existing), fsPath(newName), error);
    return error;
}

// Whether the file system has no hard links (or none for this file).
bool linksUnsupported(const std::error_code& error) {
    return error == std::errc::operation_not_permitted ||
           error == std::errc::operation_not_supported ||
           error == std::errc::function_not_supported || error == std::errc::too_many_links;
}

// Puts the earlier `target` at the name `backup`, replacing an older
// backup, while `target` stays at its name: a second name is linked to it
// beside the backup and moved over the backup in one step, so that at every
// moment the report and a backup are there. Where the file system has no
// hard links the target is renamed to the backup instead and true is
// returned: then the target is missing until the new file is moved in.
// A target that another save has just moved away has nothing to keep.
bool keepAsBackup(const QString& target, const QString& backup) {
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString aside = temporaryNameBeside(backup);
        termination::RemovedWhenStopped removal(aside);
        error = hardLink(target, aside);
        if (error == std::errc::file_exists) continue;
        if (error == std::errc::no_such_file_or_directory) return false;
        if (error) break;
        std::filesystem::rename(fsPath(aside), fsPath(backup), error);
        // When the backup already is a name of the same file (a save at the
        // same moment linked it, or the user did), rename does nothing and
        // leaves both names: the second one goes.
        std::error_code removeError;
        std::filesystem::remove(fsPath(aside), removeError);
        if (!error) return false;
        throwCannotBackUp(target, backup, error);
    }
    if (!linksUnsupported(error)) throwCannotBackUp(target, backup, error);
    // rename replaces an older backup in one step, so a failure here
    // leaves both the target and the older backup as they were.
    error.clear();
    std::filesystem::rename(fsPath(target), fsPath(backup), error);
    if (error == std::errc::no_such_file_or_directory) return false;
    if (error) throwCannotBackUp(target, backup, error);
    return true;
}

}  // namespace

void setHardLinkFunction(std::function<std::error_code(const QString&, const QString&)> link) {
    hardLinkFunction() = std::move(link);
}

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
    bool movedAway = false;
    if (hadTarget && QFileInfo(backup).absoluteFilePath() != targetInfo.absoluteFilePath())
        movedAway = keepAsBackup(target, backup);
    runReplacementStepHook(ReplacementStep::BackedUp, file.temporaryName());
    if (const std::optional<QString> reason = file.commit()) {
        if (movedAway) {
            std::error_code restoreError;
            std::filesystem::rename(fsPath(backup), fsPath(target), restoreError);
        }
        throwCannotWrite(target, *reason);
    }
}

}  // namespace vex
