#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vex::test {

// A desktop of the test's own: an X server (Xvfb) on a display it picks
// itself, with the openbox window manager, and the desktop's locale
// (desktopLocale). Started
// before the application object exists; stopped when the session ends.
class DesktopSession {
  public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts Xvfb and openbox and points this process at them (DISPLAY, the
    // xcb platform, LANG and LC_ALL the desktop's locale). False when a part is
    // missing or does not come up; `problem` says which.
    bool start(const QString& openboxConfig);
    const QString& problem() const { return problem_; }
    const QString& display() const { return display_; }

  private:
    bool fail(const QString& why);
    // One try at starting the X server and the window manager.
    bool startServers(const QString& xvfb, const QString& openbox, const QString& openboxConfig);

    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
    QString display_;
    QString problem_;
};

// The locale of the desktop: VEXMIRA_DESKTOP_LOCALE, else ja_JP.UTF-8, a
// Japanese user's session.
QByteArray desktopLocale();

// Why a desktop made of `programs` cannot start here: the first of them
// that is not installed, or the desktop's locale not generated. Empty when
// nothing is missing.
QString missingDesktopPart(const QStringList& programs);

// Set when this process runs without its desktop; each desktop test then
// skips with this reason, or fails when VEXMIRA_REQUIRE_DESKTOP=1.
QString& desktopProblem();

}  // namespace vex::test

// Skips the test when this process's desktop (`what`: "desktop",
// "weston") did not start, or fails it when the desktop is required (CI).
#define REQUIRE_STARTED_DESKTOP(what)                                                \
    do {                                                                             \
        if (!desktopProblem().isEmpty()) {                                           \
            if (qgetenv("VEXMIRA_REQUIRE_DESKTOP") == "1")                           \
                FAIL() << "no " what ": " << desktopProblem().toStdString();         \
            GTEST_SKIP() << "no " what " (VEXMIRA_REQUIRE_DESKTOP=1 fails instead): "\
                         << desktopProblem().toStdString();                          \
        }                                                                            \
    } while (false)

// Skips the test when this process has no X desktop (it runs without one,
// or on weston), or fails it when the desktop is required (CI).
#define REQUIRE_DESKTOP()                                                            \
    do {                                                                             \
        if (qEnvironmentVariableIntValue("VEXMIRA_WESTON_SCALE") != 0)               \
            GTEST_SKIP() << "runs on X with openbox; this process runs on weston";   \
        REQUIRE_STARTED_DESKTOP("desktop");                                          \
    } while (false)
