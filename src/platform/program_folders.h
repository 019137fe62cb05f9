#pragma once

#include <QString>

namespace vex {

// Where the program keeps the files it makes for itself (the information
// page's view and print files): the program's own folder when the user may
// write there, as for a copy run from its build or unpacked folder;
// otherwise, as for an installed program in /usr/bin, the user's data folder
// for the program (QStandardPaths::AppLocalDataLocation), created when
// missing. Throws Error naming the data folder and the system's reason when
// it cannot be created.
QString ownFilesFolder(const QString& programFolder);

// The folder the save dialogs open in: the program's folder when the user
// may write there, otherwise the user's documents folder (the home folder
// when there is none).
QString saveDialogFolder(const QString& programFolder);

// Whether `folder` is a folder in which the user may create files.
bool isWritableFolder(const QString& folder);

}  // namespace vex
