#include <QDir>

#include "files/program_folders.h"

namespace vex {

QStringList systemFolders() {
    // The program folders that installers write to and the system's folder.
    QStringList folders;
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty()) folders << QDir::fromNativeSeparators(folder);
    }
    return folders;
}

}  // namespace vex
