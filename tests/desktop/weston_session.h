#pragma once

#include <sys/types.h>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "desktop/desktop_session.h"

namespace vex::test {

// A window as weston shows it: the compositor's own view of it.
struct WestonView {
    int layer = 0;        // weston's layers from the top (0) down
    qint64 pid = 0;       // of the client that made the window
    QString title;        // of a top-level window; empty for others
    QRect rect;           // in the output's logical pixels, surface and decorations
};

// A Wayland desktop of the test's own: weston with its desktop shell on an
// output of 1280 × 800 logical pixels at an integer scale (the output's
// mode is 1280 × scale by 800 × scale), and the desktop's locale. weston
// runs with its X11 back-end on an X server (Xvfb) of the output's size:
// its headless back-end has no seat, and without one the compositor never
// gives a window the keyboard focus; through the X server a test's keys
// and clicks reach weston as a user's come. Qt sees only the Wayland
// display (no DISPLAY): the program runs through Qt's Wayland platform.
// weston runs with --debug, which lets a test take screenshots
// (weston-screenshooter) and read weston's scene graph (weston-debug).
class WestonSession {
  public:
    WestonSession() = default;
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Starts Xvfb and weston and points this process at weston (a private
    // runtime folder, WAYLAND_DISPLAY, the wayland platform, LANG and
    // LC_ALL the desktop's locale). False when a part is missing or does
    // not come up; `problem` says which.
    bool start(int scale, const QString& config);
    const QString& problem() const { return problem_; }
    int scale() const { return scale_; }
    const QString& display() const { return display_; }
    QRect output() const { return QRect(0, 0, 1280, 800); }

  private:
    bool fail(const QString& why);

    pid_t xvfb_ = -1;
    pid_t weston_ = -1;
    int scale_ = 1;
    QString display_;
    std::unique_ptr<QTemporaryDir> runtime_;
    QString problem_;
};

// The session this process runs in, once started (null on X).
WestonSession* westonSession();
void setWestonSession(WestonSession* session);

// The scale of the weston this process is to run on (VEXMIRA_WESTON_SCALE),
// 0 when it runs on X.
int westonScaleAsked();

// What weston shows now, in device pixels; null when no screenshot came.
QImage westonScreenshot();
// weston's views from the top of its stack down.
QList<WestonView> westonViews();
// The top-level window of this process with that title, as weston shows
// it; an empty rect when weston shows none.
WestonView westonWindow(const QString& title);
// Input through the X server to weston, as a user's comes: xdotool with
// the arguments; true when it succeeded.
bool westonInput(const QStringList& arguments);
// A click with the first button at a point of the output (logical pixels).
bool westonClick(QPoint point);

}  // namespace vex::test

// Skips the test when this process does not run on weston, or fails it
// when weston is missing and the desktop is required (CI).
#define REQUIRE_WESTON()                                                                     \
    do {                                                                                     \
        if (westonScaleAsked() == 0)                                                         \
            GTEST_SKIP() << "runs on weston: VEXMIRA_WESTON_SCALE names the output's scale"; \
        REQUIRE_STARTED_DESKTOP("weston");                                                   \
    } while (false)
