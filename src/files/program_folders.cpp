#include "files/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "files/file_access.h"
#include "platform/termination.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

bool isUnder(const QString& path, const QString& folder) {
    const Qt::CaseSensitivity cs = QDir::separator() == QLatin1Char('\\') ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return path.compare(folder, cs) == 0 ||
           (path.startsWith(folder, cs) && (folder.endsWith(QLatin1Char('/')) ||
                                            path.at(folder.size()) == QLatin1Char('/')));
}

// The program's folder is used for its own files only where that is the
// user's folder, not one that an installation owns.
bool isProgramsOwnFolder(const QString& programFolder) {
    return !isSystemFolder(programFolder) && isWritableFolder(programFolder);
}

}  // namespace

bool isSystemFolder(const QString& folder) {
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const QString& system : systemFolders()) {
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(system));
        if (clean.isEmpty()) continue;
        if (isUnder(absolute, clean) || (!real.isEmpty() && isUnder(real, clean))) return true;
    }
    return false;
}

bool isWritableFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // Tried rather than read from the permissions, which do not bind the
    // super-user and say nothing of a read-only file system. The probe is
    // removed at once, and by a stop signal in between.
    const QString probeName = temporaryNameBeside(folder + QStringLiteral("/probe"));
    termination::RemovedWhenStopped removal(probeName);
    QFile probe(probeName);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

QString ownFilesFolder(const QString& programFolder) {
    if (isProgramsOwnFolder(programFolder)) return programFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        throw Error(
            QStringLiteral(
                "プログラムのフォルダ %1 に書き込めず、ユーザーのデータフォルダもありません")
                .arg(shownFileName(programFolder)));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(data.toStdU16String()), error);
    if (error) {
        throw Error(
            QStringLiteral("フォルダ %1 を作成できません: %2")
                .arg(shownFileName(data), QString::fromLocal8Bit(error.message())));
    }
    return data;
}

QString saveDialogFolder(const QString& programFolder) {
    if (isProgramsOwnFolder(programFolder)) return programFolder;
    return documentsFolder();
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace vex
