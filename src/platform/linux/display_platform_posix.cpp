/*
 * Works out from the session's environment variables which Qt platforms can be tried, and explains
 * why no window opens when none works. Both explanations test the causes in the same order: a
 * plug-in that is not installed, then a requested platform whose display variable is unset, then
 * the display itself. The first cause that applies is reported, so a later branch may rely on the
 * earlier ones being ruled out. Nothing is cached: each call reads the variables and plug-in
 * folders again.
 */
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include "platform/display_platform.h"

namespace vex {

namespace {

// The pointers refer to string literals, so copies of an entry can be kept freely.
struct SessionPlatform {
    const char* variable;  // the session's variable that names the display
    const char* platform;  // Qt's platform that reaches it
    const char* package;   // the Debian package with that platform's plug-in
};

// The order counts: screenPlatforms lists Wayland before xcb when the session names both displays,
// and the messages follow the same order.
constexpr SessionPlatform kSessionPlatforms[] = {
    {"WAYLAND_DISPLAY", "wayland", "qt6-wayland"},
    {"DISPLAY", "xcb", "libqt6gui6"},
};

// The platforms QT_QPA_PLATFORM names, in its order; none when unset.
QStringList platformsAsked() {
    // "wayland;xcb" gives two names; empty parts, as from a trailing semicolon, are dropped.
    return qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The platforms the session or QT_QPA_PLATFORM asks for whose plug-in is
// not installed, with their packages.
std::vector<SessionPlatform> missingPlugins() {
    const QStringList folders = platformPluginFolders();
    const QStringList named = platformsAsked();
    std::vector<SessionPlatform> missing;
    for (const SessionPlatform& session : kSessionPlatforms) {
        const QString platform = QString::fromLatin1(session.platform);
        // A set QT_QPA_PLATFORM replaces the session's wishes: with "xcb" the Wayland plug-in is
        // not looked for, even if WAYLAND_DISPLAY is set. When it is unset, a display variable
        // with a value counts as asking.
        const bool asked = named.isEmpty() ? !qEnvironmentVariableIsEmpty(session.variable)
                                           : named.contains(platform);
        if (asked && !platformPluginIn(folders, platform)) missing.push_back(session);
    }
    return missing;
}

// The session platform QT_QPA_PLATFORM asks for whose display the session
// does not name (wayland without WAYLAND_DISPLAY), where none it asks for
// has one: then that, not the display another platform would reach, is
// why no window opens.
const SessionPlatform* askedWithoutItsDisplay() {
    const QStringList named = platformsAsked();
    const SessionPlatform* first = nullptr;
    for (const QString& platform : named) {
        for (const SessionPlatform& session : kSessionPlatforms) {
            // Compares the beginning, so a variant such as "wayland-egl" counts as wayland.
            if (!platform.startsWith(QLatin1String(session.platform))) continue;
            // One requested platform with a display is enough to rule this cause out. For
            // "wayland;xcb" with just DISPLAY set, wayland is remembered first, then xcb ends the
            // search with null.
            if (!qEnvironmentVariableIsEmpty(session.variable)) return nullptr;
            if (!first) first = &session;
        }
    }
    // Points into the constant table, so it stays valid; null also when QT_QPA_PLATFORM is unset
    // or names neither platform.
    return first;
}

QString displayNames() {
    QStringList names;
    for (const SessionPlatform& session : kSessionPlatforms) {
        if (!qEnvironmentVariableIsEmpty(session.variable))
            names << QStringLiteral("%1=%2").arg(QLatin1String(session.variable), qEnvironmentVariable(session.variable));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Each name ends in a semicolon, so both displays give "wayland;xcb;" and a session without a
// display gives an empty result.
QByteArray screenPlatforms() {
    QByteArray platforms;
    for (const SessionPlatform& session : kSessionPlatforms) {
        if (!qEnvironmentVariableIsEmpty(session.variable)) platforms += QByteArray(session.platform) + ';';
    }
    return platforms;
}

QStringList platformPluginFolders() {
    QStringList folders;
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << path;
    // Qt's own plug-in folder comes after those from QT_PLUGIN_PATH and is present even when that
    // variable is unset.
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return folders;
}

bool platformPluginIn(const QStringList& pluginFolders, const QString& platform) {
    // Qt's platform plug-ins are named libq<platform>.so, the Wayland ones
    // libqwayland-<shell integration>.so.
    const QStringList patterns{QStringLiteral("libq%1.so").arg(platform),
                               QStringLiteral("libq%1-*.so").arg(platform)};
    for (const QString& folder : pluginFolders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        // A folder that does not exist lists no files, so it simply does not match.
        if (!platforms.entryList(patterns, QDir::Files).isEmpty()) return true;
    }
    return false;
}

QString noScreenLine() {
    const std::vector<SessionPlatform> missing = missingPlugins();
    QString why;
    if (!missing.empty()) {
        QStringList platforms;
        QStringList packages;
        for (const SessionPlatform& session : missing) {
            platforms << QString::fromLatin1(session.platform);
            packages << QString::fromLatin1(session.package);
        }
        // The bracket opened in this text stays open so that the display names can be added inside
        // it; the last piece below closes it.
        why = QStringLiteral("Qt の %1 用プラットフォームプラグインがインストールされていないため、"
                             "ウィンドウを開けません（パッケージ %2 をインストールしてください")
                  .arg(platforms.join(QStringLiteral("、")), packages.join(QStringLiteral("、")));
        const QString names = displayNames();
        if (!names.isEmpty()) why += QStringLiteral("。%1").arg(names);
        why += QStringLiteral("）。");
    } else if (const SessionPlatform* asked = askedWithoutItsDisplay()) {
        why = QStringLiteral("画面に接続できないため、ウィンドウを開けません（QT_QPA_PLATFORM が Qt の %1 "
                             "プラットフォームを指定していますが、%2 が設定されていません）。")
                  .arg(QLatin1String(asked->platform), QLatin1String(asked->variable));
    } else {
        const QString names = displayNames();
        // An empty list means neither variable is set; otherwise the displays are named with their
        // values, as in "DISPLAY=:0".
        why = QStringLiteral("画面に接続できないため、ウィンドウを開けません（%1）。")
                  .arg(names.isEmpty() ? QStringLiteral("DISPLAY が設定されていません")
                                       : names + QStringLiteral(" に接続できません"));
    }
    return QStringLiteral("vexmira: ") + why + QStringLiteral("ウィンドウなしで使うには vexmira --help を参照してください");
}

QString noScreenCause() {
    const std::vector<SessionPlatform> missing = missingPlugins();
    if (!missing.empty()) {
        QStringList parts;
        for (const SessionPlatform& session : missing)
            parts << QStringLiteral("Qt's %1 platform plug-in is not installed (package %2)")
                         .arg(QLatin1String(session.platform), QLatin1String(session.package));
        return parts.join(QStringLiteral(", "));
    }
    if (const SessionPlatform* asked = askedWithoutItsDisplay()) {
        return QStringLiteral("QT_QPA_PLATFORM asks for Qt's \"%1\" platform, but %2 is not set")
            .arg(QLatin1String(asked->platform), QLatin1String(asked->variable));
    }
    const QString names = displayNames();
    if (names.isEmpty()) return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    // The command line tries the session's platforms first unless
    // QT_QPA_PLATFORM names others.
    const QString first = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0);
    if (first == QLatin1String("offscreen") || first == QLatin1String("minimal"))
        return QStringLiteral("QT_QPA_PLATFORM asks for Qt's \"%1\" platform").arg(first);
    return QStringLiteral("cannot connect to %1").arg(names);
}

}  // namespace vex
