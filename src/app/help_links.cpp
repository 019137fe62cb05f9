#include "app/help_links.h"

#include <QDir>

#include "platform/shell.h"

namespace vex {

QString usageTextName() {
    return QStringLiteral("vexmira.txt");
}

QUrl usageTextUrl() {
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(usageTextName()));
}

void openUsageText(Shell& shell) {
    shell.open(usageTextUrl());
}

void openHomePage(Shell& shell) {
    shell.open(QUrl(QString::fromLatin1(kHomePageAddress)));
}

}  // namespace vex
