/*
 * Runs helper processes for the desktop tests. spawn forks and hands back a pid that the caller
 * owns until stop or exited has reaped it. startXvfb builds on spawn: it lends the server one end
 * of a pipe, waits there for the display number, and stops the server again if none arrives in
 * time.
 */
#include "desktop/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace vex::test {

namespace {

constexpr auto kStartBound = std::chrono::seconds(15);

}  // namespace

pid_t spawn(const QString& program, const QStringList& arguments, int keepFd,
            const QStringList& environment) {
    // Everything the child needs is made before the fork: after it, only
    // async-signal-safe calls.
    std::vector<QByteArray> storage{program.toLocal8Bit()};
    for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // These pointers lead into storage, which must stay unchanged and alive until the exec.
    for (QByteArray& bytes : storage) argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> added;
    for (const QString& entry : environment) added.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray whole(*entry);
        // The name keeps its '=', so an added LANG=C replaces LANG=ja_JP.UTF-8 but leaves
        // LANGUAGE=ja alone.
        const QByteArray name = whole.left(whole.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& entryAdded : added) replaced = replaced || entryAdded.startsWith(name);
        if (!replaced) envp.push_back(*entry);
    }
    for (QByteArray& entry : added) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    // A failed fork gives the caller -1; a failed exec shows only later, as a child that exits
    // with 127.
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that ends after prctl; one already gone shows as a
    // changed parent pid.
    if (::getppid() != parent) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
        if (fd != keepFd) ::close(fd);
    ::execve(argv.front(), argv.data(), envp.data());
    ::_exit(127);
}

void stop(pid_t& pid) {
    // kill would take 0 or -1 as a whole group of processes. This also lets stop be called twice.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

bool exited(pid_t pid) {
    int status = 0;
    // A true result has reaped the child, so the caller must forget the pid and not pass it to
    // stop.
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

QByteArray commandOutput(const QByteArray& command) {
    QByteArray output;
    FILE* pipe = ::popen(command.constData(), "r");
    if (!pipe) return output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    return ::pclose(pipe) == 0 ? output : QByteArray();
}

pid_t startXvfb(const QString& xvfb, int width, int height, QString& display) {
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = spawn(xvfb,
                      {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                      fds[1]);
    ::close(fds[1]);
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    while (pid > 0 && !number.endsWith('\n') && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{fds[0], POLLIN, 0};
        // Waiting 100 ms at a time lets the loop look at the deadline again while the server is
        // silent.
        if (::poll(&readable, 1, 100) <= 0) continue;
        char c = 0;
        if (::read(fds[0], &c, 1) != 1) break;
        number.append(c);
    }
    ::close(fds[0]);
    // The newline marks a complete number: a lone "1" might be the start of "12".
    if (pid <= 0 || !number.endsWith('\n')) {
        stop(pid);
        return -1;
    }
    display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return pid;
}

}  // namespace vex::test
