#include <QStringList>

#include "platform/display_platform.h"

namespace vex {

QByteArray screenPlatforms() {
    QByteArray platforms;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms += "wayland;";
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms += "xcb;";
    return platforms;
}

QString noScreenLine() {
    QStringList names;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            names << QStringLiteral("%1=%2").arg(QLatin1String(variable), qEnvironmentVariable(variable));
    }
    const QString where = names.isEmpty() ? QStringLiteral("DISPLAY が設定されていません")
                                          : names.join(QStringLiteral(", ")) + QStringLiteral(" に接続できません");
    return QStringLiteral(
               "vexmira: 画面に接続できないため、ウィンドウを開けません（%1）。"
               "ウィンドウなしで使うには vexmira --help を参照してください")
        .arg(where);
}

}  // namespace vex
