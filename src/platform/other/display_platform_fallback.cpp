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

}  // namespace vex
