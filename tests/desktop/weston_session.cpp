/*
 * Starts a private weston compositor inside an Xvfb X server for desktop tests, then lets a test
 * observe and drive it. Control begins in WestonSession::start(), which launches both processes,
 * rewrites this process's environment and registers the session; the free functions rely on those
 * steps. Window positions and pictures come from weston's own command-line tools, which find the
 * compositor through that environment, while keys and clicks go through xdotool to the X server
 * underneath. Scene-graph positions are in logical pixels, so a click is multiplied by the scale
 * before it is sent.
 */
#include "desktop/weston_session.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <chrono>
#include <clocale>
#include <thread>

#include "desktop/child_process.h"
#include "desktop/desktop_session.h"

namespace vex::test {

namespace {

// Limits the wait for weston's desktop in start(); kToolBound applies to a single tool run and is
// in milliseconds, the unit QProcess::waitForFinished() takes.
constexpr auto kStartBound = std::chrono::seconds(15);
constexpr int kToolBound = 10'000;
const QString kSocket = QStringLiteral("vexmira-weston");

// The pointer does not own the session, so a registered session must stay alive for as long as it
// is registered.
WestonSession*& current() {
    static WestonSession* session = nullptr;
    return session;
}

// Runs one of weston's tools against this process's weston.
QByteArray runTool(const QString& program, const QStringList& arguments, const QString& folder = {},
                   bool* ok = nullptr) {
    // The child inherits this process's environment, so start() must have set XDG_RUNTIME_DIR and
    // WAYLAND_DISPLAY before a tool can reach weston.
    QProcess process;
    if (!folder.isEmpty()) process.setWorkingDirectory(folder);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kToolBound);
    // waitForFinished() also returns false when the program could not be started; `ok` is false in
    // both cases, so callers test it before they use the output.
    if (!finished) process.kill();
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

}  // namespace

WestonSession* westonSession() { return current(); }
void setWestonSession(WestonSession* session) { current() = session; }

// An unset or non-numeric variable gives 0 too.
int westonScaleAsked() { return qEnvironmentVariableIntValue("VEXMIRA_WESTON_SCALE"); }

// weston is a client of the X server, so it is stopped first. runtime_ is destroyed after this
// body, so the folder holding weston's socket is removed after both stop() calls.
WestonSession::~WestonSession() {
    stop(weston_);
    stop(xvfb_);
}

// Returns false in every case, so start() can record the reason, stop what already runs and leave
// in one statement. An id is still -1 when its process was not started yet.
bool WestonSession::fail(const QString& why) {
    problem_ = why;
    stop(weston_);
    stop(xvfb_);
    return false;
}

bool WestonSession::start(int scale, const QString& config) {
    scale_ = scale;
    if (const QString missing = missingDesktopPart({QStringLiteral("Xvfb"), QStringLiteral("weston"),
                                                    QStringLiteral("weston-screenshooter"),
                                                    QStringLiteral("weston-debug"), QStringLiteral("xdotool")});
        !missing.isEmpty())
        return fail(missing);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));

    // The folder lives as long as the session and is deleted with it. It is narrowed to its owner
    // because weston's socket is created inside.
    runtime_ = std::make_unique<QTemporaryDir>();
    if (!runtime_->isValid() || !QFile::setPermissions(runtime_->path(), QFile::ReadOwner |
                                                                            QFile::WriteOwner |
                                                                            QFile::ExeOwner))
        return fail(QStringLiteral("no private runtime folder"));

    // The X screen is in device pixels: at scale 2 it is 2560 x 1600, while weston is given 1280 x
    // 800 and the scale. display_ has to be filled here before weston's environment is built from
    // it.
    xvfb_ = startXvfb(xvfb, output().width() * scale, output().height() * scale, display_);
    if (xvfb_ <= 0) return fail(QStringLiteral("Xvfb did not start"));
    weston_ = spawn(weston,
                    {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                     QStringLiteral("--width=%1").arg(output().width()),
                     QStringLiteral("--height=%1").arg(output().height()),
                     QStringLiteral("--scale=%1").arg(scale), QStringLiteral("--socket=") + kSocket,
                     QStringLiteral("--config=") + config, QStringLiteral("--debug")},
                    -1,
                    {QStringLiteral("DISPLAY=") + display_,
                     QStringLiteral("XDG_RUNTIME_DIR=") + runtime_->path()});
    if (weston_ <= 0) return fail(QStringLiteral("weston did not start"));

    // Qt picks its platform plugin when the QGuiApplication is constructed, so these take effect
    // only if start() runs before that.
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", kSocket.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    qputenv("LANG", desktopLocale());
    qputenv("LC_ALL", desktopLocale());
    // LANGUAGE would take precedence over LC_ALL for translated messages.
    qunsetenv("LANGUAGE");
    // Registered before the session is ready because westonInput() below looks it up; each failure
    // from here on therefore unregisters it first.
    setWestonSession(this);

    // weston is up once its desktop shell shows the background.
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    // The background is recognised as a view that has a process but no title. A view without a
    // position line keeps a null rect of width 0 and does not count.
    auto up = [] {
        for (const WestonView& view : westonViews())
            if (view.title.isEmpty() && view.pid != 0 && view.rect.width() > 0) return true;
        return false;
    };
    // The socket is tested first, so weston-debug is not run before there is something to connect
    // to.
    while (!QFile::exists(runtime_->filePath(kSocket)) || !up()) {
        if (exited(weston_)) {
            // The process is gone, so its id is cleared before fail() passes it to stop().
            weston_ = -1;
            setWestonSession(nullptr);
            return fail(QStringLiteral("weston ended at start"));
        }
        // Tested between polls, so one slow weston-debug run can carry the wait past the bound.
        if (std::chrono::steady_clock::now() > deadline) {
            setWestonSession(nullptr);
            return fail(QStringLiteral("weston's desktop did not come up"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The X server's keyboard goes to weston's window itself, not to
    // wherever the pointer is.
    if (!westonInput({QStringLiteral("search"), QStringLiteral("--class"),
                      QStringLiteral("Weston Compositor"), QStringLiteral("windowfocus"),
                      QStringLiteral("--sync")})) {
        setWestonSession(nullptr);
        return fail(QStringLiteral("weston's window on the X server did not take the keyboard"));
    }
    // Changing the environment does not alter a running program's locale; this makes the C library
    // read the LANG and LC_ALL set above.
    std::setlocale(LC_ALL, "");
    return true;
}

QImage westonScreenshot() {
    // A new, empty folder lets the picture be found by its suffix alone. It is deleted on return,
    // after the image has been loaded into memory.
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    bool ok = false;
    runTool(QStringLiteral("weston-screenshooter"), {}, folder.path(), &ok);
    if (!ok) return {};
    // It names the picture by the time it was taken.
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (pictures.size() != 1) return {};
    return QImage(folder.filePath(pictures.constFirst())).convertToFormat(QImage::Format_RGB32);
}

QList<WestonView> westonViews() {
    bool ok = false;
    const QString graph =
        QString::fromUtf8(runTool(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}, {}, &ok));
    QList<WestonView> views;
    if (!ok) return views;
    // "Layer 5 (pos 0x50000000):", then for each of its views, top first:
    // "View 0 (role xdg_toplevel, PID 123, surface ID 7, top-level window
    // 'TITLE' of APP, 0x…):" and "position: (0, 32) -> (640, 432)".
    static const QRegularExpression layerLine(QStringLiteral("^Layer (\\d+) "));
    static const QRegularExpression viewLine(QStringLiteral("^\\s*View \\d+ \\(role [^,]*, PID (\\d+), (.*)\\):$"));
    static const QRegularExpression topLevel(QStringLiteral("top-level window '(.*)' of "));
    static const QRegularExpression position(
        QStringLiteral("^\\s*position: \\((-?\\d+), (-?\\d+)\\) -> \\((-?\\d+), (-?\\d+)\\)"));
    // Stays -1 until the first layer line, so a view printed before any layer is skipped.
    int layer = -1;
    for (const QString& line : graph.split(QLatin1Char('\n'))) {
        if (const auto match = layerLine.match(line); match.hasMatch()) {
            layer = match.captured(1).toInt();
        } else if (const auto view = viewLine.match(line); view.hasMatch() && layer >= 0) {
            WestonView shown;
            shown.layer = layer;
            shown.pid = view.captured(1).toLongLong();
            if (const auto title = topLevel.match(view.captured(2)); title.hasMatch())
                shown.title = title.captured(1);
            views << shown;
        } else if (const auto at = position.match(line); at.hasMatch() && !views.isEmpty()) {
            // A position belongs to the view line read last. The printed second corner lies just
            // outside the view while QRect's is inclusive: (0, 32) -> (640, 432) becomes the
            // corners (0, 32) and (639, 431), a rect of 640 x 400.
            views.last().rect = QRect(QPoint(at.captured(1).toInt(), at.captured(2).toInt()),
                                      QPoint(at.captured(3).toInt() - 1, at.captured(4).toInt() - 1));
        }
    }
    return views;
}

// The process id keeps out another client's window of the same title; of several matches the
// topmost is returned, since westonViews() lists them top first.
WestonView westonWindow(const QString& title) {
    for (const WestonView& view : westonViews())
        if (view.pid == ::getpid() && view.title == title) return view;
    return {};
}

bool westonInput(const QStringList& arguments) {
    const WestonSession* session = westonSession();
    if (!session) return false;
    QProcess process;
    // DISPLAY goes into the child's environment alone, because start() removed it from this
    // process to keep Qt on Wayland.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session->display());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(kToolBound) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// At scale 2 the logical point (100, 50) is clicked at (200, 100) on the X screen.
bool westonClick(QPoint point) {
    const WestonSession* session = westonSession();
    if (!session) return false;
    // weston's output fills its X window, which is at the X screen's origin.
    return westonInput({QStringLiteral("mousemove"), QString::number(point.x() * session->scale()),
                        QString::number(point.y() * session->scale()), QStringLiteral("click"),
                        QStringLiteral("1")});
}

}  // namespace vex::test
