/*
 * Finds the usage text on disk as a file address and passes it, or the home page's address, to the
 * desktop through Shell.
 */
#include "app/help_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/shell.h"

namespace vex {

QString usageTextName() {
    return QStringLiteral("vexmira.txt");
}

QUrl usageTextUrl(const QString& workingFolder, const QString& programFolder) {
    const QString inWorkingFolder = QDir(workingFolder).absoluteFilePath(usageTextName());
    // For a program in /opt/x/bin the last candidate is /opt/x/share/vexmira/vexmira.txt:
    // cleanPath folds the ".." and the doubled slash.
    const QString candidates[] = {
        inWorkingFolder,
        QDir(programFolder).absoluteFilePath(usageTextName()),
        QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../share/vexmira/")) +
                        QLatin1Char('/') + usageTextName()),
    };
    for (const QString& candidate : candidates) {
        // isFile() passes over a folder of that name.
        if (QFileInfo(candidate).isFile()) return QUrl::fromLocalFile(candidate);
    }
    return QUrl::fromLocalFile(inWorkingFolder);
}

QUrl usageTextUrl() {
    return usageTextUrl(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

void openUsageText(Shell& shell) {
    shell.open(usageTextUrl());
}

void openHomePage(Shell& shell) {
    shell.open(QUrl(QString::fromLatin1(kHomePageAddress)));
}

}  // namespace vex
