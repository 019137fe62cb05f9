#include "desktop/desktop_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace vex::test {

namespace {

constexpr auto kStartBound = std::chrono::seconds(15);

// Starts a helper that ends with this process, whatever way it ends, and
// that keeps none of its output channels (ctest waits until every holder
// of a test's output has closed it). `keepFd` stays open in the helper.
pid_t spawn(const QString& program, const QStringList& arguments, int keepFd = -1) {
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& bytes : storage) argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
        if (fd != keepFd) ::close(fd);
    ::execv(argv.front(), argv.data());
    ::_exit(127);
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

bool exited(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// The output of a command that ran to its end, empty when it failed.
QByteArray commandOutput(const QByteArray& command) {
    QByteArray output;
    FILE* pipe = ::popen(command.constData(), "r");
    if (!pipe) return output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    return ::pclose(pipe) == 0 ? output : QByteArray();
}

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

bool DesktopSession::start(const QString& openboxConfig) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty()) return fail(QStringLiteral("Xvfb is not installed (scripts/install-deps)"));
    if (openbox.isEmpty())
        return fail(QStringLiteral("openbox is not installed (scripts/install-deps)"));
    for (const char* tool : {"xprop", "xwininfo", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return fail(QStringLiteral("%1 is not installed (scripts/install-deps)")
                            .arg(QString::fromLatin1(tool)));
    }
    if (!std::setlocale(LC_ALL, desktopLocale().constData()))
        return fail(QStringLiteral("the locale %1 is not generated (scripts/install-deps)")
                        .arg(QString::fromLatin1(desktopLocale())));
    std::setlocale(LC_ALL, "C");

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
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (::pipe(fds) != 0) return fail(QStringLiteral("no pipe for Xvfb"));
    xvfb_ = spawn(xvfb,
                  {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")},
                  fds[1]);
    ::close(fds[1]);
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (xvfb_ > 0 && !number.endsWith('\n') && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{fds[0], POLLIN, 0};
        if (::poll(&readable, 1, 100) <= 0) continue;
        char c = 0;
        if (::read(fds[0], &c, 1) != 1) break;
        number.append(c);
    }
    ::close(fds[0]);
    if (xvfb_ <= 0 || !number.endsWith('\n')) return fail(QStringLiteral("Xvfb did not start"));
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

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
