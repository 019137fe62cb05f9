/*
 * Answers questions about the display platform with fixed values: the platform to name first and
 * the texts for an unreachable screen. Only the plugin lookup examines the disk, in the folders it
 * is given.
 */
#include <QDir>
#include <QLibraryInfo>

#include "platform/display_platform.h"

namespace vex {

QByteArray screenPlatforms() {
    // The system's own platform, which Qt chooses when it is named first.
#if defined(Q_OS_WIN)
    return QByteArrayLiteral("windows;");
#elif defined(Q_OS_MACOS)
    return QByteArrayLiteral("cocoa;");
#else
    return {};
#endif
}

QString noScreenLine() {
    return QStringLiteral(
        "vexmira: 画面に接続できないため、ウィンドウを開けません。"
        "ウィンドウなしで使うには vexmira --help を参照してください");
}

QString noScreenCause() { return QStringLiteral("the system's screen cannot be reached"); }

QStringList platformPluginFolders() { return {QLibraryInfo::path(QLibraryInfo::PluginsPath)}; }

bool platformPluginIn(const QStringList& pluginFolders, const QString& platform) {
    // Covers names with and without the lib prefix: cocoa matches qcocoa.* and libqcocoa.*.
    const QStringList patterns{QStringLiteral("q%1.*").arg(platform), QStringLiteral("libq%1.*").arg(platform)};
    for (const QString& folder : pluginFolders) {
        // A missing folder lists no files, so the search goes on.
        if (!QDir(folder + QStringLiteral("/platforms")).entryList(patterns, QDir::Files).isEmpty()) return true;
    }
    return false;
}

}  // namespace vex
