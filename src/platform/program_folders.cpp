/*
 * Picks folders by trying them: a folder counts as writable only if a temporary file can be made
 * in it. Both choosers prefer the program's folder and fall back to one of the user's. They differ
 * when the fallback is lacking: the one for the program's own files throws, while the one for save
 * dialogs settles for the home folder.
 */
#include "platform/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "platform/error.h"

namespace vex {

bool isWritableFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // Tried rather than read from the permissions, which do not bind the
    // super-user and say nothing of a read-only file system.
    QTemporaryFile probe(folder + QStringLiteral("/.vexmira-probe-XXXXXX"));
    // The probe file is removed again when `probe` goes out of scope, so nothing stays behind.
    return probe.open();
}

QString ownFilesFolder(const QString& programFolder) {
    if (isWritableFolder(programFolder)) return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        throw Error(
            QStringLiteral(
                "プログラムのフォルダ %1 に書き込めず、ユーザーのデータフォルダもありません")
                .arg(QDir::toNativeSeparators(programFolder)));
    std::error_code error;
    // A folder that is there already is no error, so later runs pass through here as well.
    std::filesystem::create_directories(std::filesystem::path(data.toStdU16String()), error);
    if (error) {
        throw Error(
            QStringLiteral("フォルダ %1 を作成できません: %2")
                .arg(QDir::toNativeSeparators(data), QString::fromLocal8Bit(error.message())));
    }
    return data;
}

QString saveDialogFolder(const QString& programFolder) {
    if (isWritableFolder(programFolder)) return programFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace vex
