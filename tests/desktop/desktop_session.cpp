#include "desktop/desktop_session.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <clocale>
#include <thread>

#include "desktop/child_process.h"

namespace vex::test {

namespace {

constexpr auto kStartBound = std::chrono::seconds(15);

}  // namespace

QByteArray desktopLocale() {
    const QByteArray chosen = qgetenv("VEXMIRA_DESKTOP_LOCALE");
    return chosen.isEmpty() ? QByteArrayLiteral("ja_JP.UTF-8") : chosen;
}

QString& desktopProblem() {
    static QString problem;
    return problem;
}

DesktopSession::~DesktopSession() {
    stop(openbox_);
    stop(xvfb_);
}

bool DesktopSession::fail(const QString& why) {
    problem_ = why;
    stop(openbox_);
    stop(xvfb_);
    return false;
}

QString missingDesktopPart(const QStringList& programs) {
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps)").arg(program);
    }
    if (!std::setlocale(LC_ALL, desktopLocale().constData()))
        return QStringLiteral("the locale %1 is not generated (scripts/install-deps)")
            .arg(QString::fromLatin1(desktopLocale()));
    std::setlocale(LC_ALL, "C");
    return {};
}

bool DesktopSession::start(const QString& openboxConfig) {
    if (const QString missing = missingDesktopPart({QStringLiteral("Xvfb"), QStringLiteral("openbox"),
                                                    QStringLiteral("xprop"), QStringLiteral("xwininfo"),
                                                    QStringLiteral("xdotool")});
        !missing.isEmpty())
        return fail(missing);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));

    // On a loaded machine the window manager has been seen to end as it
    // started (once, in a sanitizer run beside other work); a fresh server
    // and window manager are tried again before the desktop counts as
    // missing, so that only a desktop that cannot start fails the tests.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (startServers(xvfb, openbox, openboxConfig)) return true;
    }
    return false;
}

bool DesktopSession::startServers(const QString& xvfb, const QString& openbox,
                                  const QString& openboxConfig) {
    xvfb_ = startXvfb(xvfb, 1280, 800, display_);
    if (xvfb_ <= 0) return fail(QStringLiteral("Xvfb did not start"));
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;

    qputenv("DISPLAY", display_.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LANG", desktopLocale());
    qputenv("LC_ALL", desktopLocale());
    qunsetenv("LANGUAGE");
    openbox_ = spawn(openbox, {QStringLiteral("--config-file"), openboxConfig});
    if (openbox_ <= 0) return fail(QStringLiteral("openbox did not start"));
    // openbox is up once it names itself on the root window and has
    // announced the work area (Qt reads it when the application starts).
    auto up = [] {
        return commandOutput("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                   .contains("window id") &&
               commandOutput("xprop -root _NET_WORKAREA 2>/dev/null").contains("=");
    };
    while (!up()) {
        if (exited(openbox_)) {
            openbox_ = -1;
            return fail(QStringLiteral("openbox ended at start"));
        }
        if (std::chrono::steady_clock::now() > deadline)
            return fail(QStringLiteral("openbox did not come up on %1").arg(display_));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::setlocale(LC_ALL, "");
    return true;
}

}  // namespace vex::test
