#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Where the program keeps the files it makes for itself (the information
// page's view and print files): the program's own folder when it is not a
// system folder (isSystemFolder) and the user may write there, as for a
// copy run from its build or unpacked folder; otherwise, as for an installed
// program in /usr/bin (also when run by the super-user, who may write
// there), the user's data folder for the program
// (QStandardPaths::AppLocalDataLocation), created when missing. Throws
// Error naming the data folder and the system's reason when it cannot be
// created.
QString ownFilesFolder(const QString& programFolder);

// The folder the save dialogs open in: the program's folder under the same
// conditions, otherwise the user's documents folder (the home folder when
// there is none).
QString saveDialogFolder(const QString& programFolder);

// The user's documents folder, else the home folder.
QString documentsFolder();

// Whether `folder` is a folder in which the user may create files.
bool isWritableFolder(const QString& folder);

// Whether `folder` lies in a folder that the system or a package manager
// owns (systemFolders), by its name or by the folder its links lead to.
bool isSystemFolder(const QString& folder);

// The folders that the system and its package managers own: /usr, /opt,
// /bin and the like on Linux; the program and system folders on Windows.
QStringList systemFolders();

}  // namespace vex
