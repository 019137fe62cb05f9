/*
 * Runs a test body in a forked child, under conditions the test process itself must stay free of.
 * The child applies the conditions, calls the body and writes its bytes into a pipe; the parent
 * reads the pipe to its end and then collects the child's exit status. The order of the set-up
 * matters, because the mount needs rights that the switch of user gives up.
 */
#include "support/child_process.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace vex::test {

namespace {

constexpr int kSetUpFailed = 90;
constexpr int kBodyThrew = 91;
constexpr int kChildTimeoutMs = 60'000;

// A 64 KiB tmpfs over `folder`, filled until the system says it is full.
bool mountFullFileSystem(const QString& folder) {
#ifndef Q_OS_LINUX
    Q_UNUSED(folder);
    return false;
#else
    const QByteArray path = QFile::encodeName(folder);
    if (unshare(CLONE_NEWNS) != 0) return false;
    // Mounts made here must not reach the test runner's namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") != 0)
        return false;
    const QByteArray filler = path + '/' + kFillerName;
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    // With 4 KiB pages, 16 blocks of 4096 bytes fill the 65536 bytes and the 17th write fails with
    // ENOSPC. Other errors end the loop too, so errno is checked, and before close can change it.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
#endif
}

bool applyConditions(const ChildConditions& conditions) {
    if (conditions.umask) ::umask(*conditions.umask);
    if (!conditions.fullFileSystemAt.isEmpty() && !mountFullFileSystem(conditions.fullFileSystemAt))
        return false;
    // The limit comes after the mount because it would also stop the filler: with a limit of 4096
    // bytes the second block would fail with EFBIG instead of ENOSPC, and the set-up would count
    // as failed.
    if (conditions.fileSizeLimit) {
        // Without this the first write past the limit kills the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        // Only the soft limit changes; the hard one stays, so liftFileSizeLimit can raise it again
        // even after the switch to an unprivileged user.
        limit.rlim_cur = static_cast<rlim_t>(*conditions.fileSizeLimit);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    }
    if (conditions.unprivileged && geteuid() == 0) {
        // The groups go first: after setuid the process no longer has the right to change them.
        if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedGroup) != 0 ||
            setuid(kUnprivilegedUser) != 0)
            return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written <= 0) return false;
        data += written;
        left -= written;
    }
    return true;
}

}  // namespace

bool canMountFullFileSystem() {
    // Tried once per process, with a real mount in a child; a failed set-up sends no report, so
    // the comparison gives false.
    static const bool can = [] {
        QTemporaryDir dir;
        if (!dir.isValid()) return false;
        ChildConditions conditions;
        conditions.fullFileSystemAt = dir.path();
        return runInChild(conditions, [] { return QByteArray("mounted"); }).report == "mounted";
    }();
    return can;
}

void liftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

ChildOutcome runInChild(const ChildConditions& conditions,
                        const std::function<QByteArray()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return {};
    }
    if (child == 0) {
        close(channel[0]);
        if (!applyConditions(conditions)) _exit(kSetUpFailed);
        int status = 0;
        try {
            if (!writeAll(channel[1], body())) status = kSetUpFailed;
        } catch (...) {
            status = kBodyThrew;
        }
        close(channel[1]);
        // No destructors or exit handlers of the test runner run twice.
        _exit(status);
    }
    // The parent must drop its own write end, or read would never see the end of the pipe once the
    // child is gone.
    close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // A child that hangs is killed, so the test fails instead of waiting for
    // the test runner's own time-out.
    pollfd reading{channel[0], POLLIN, 0};
    for (;;) {
        const int ready = poll(&reading, 1, kChildTimeoutMs);
        if (ready == 0) {
            kill(child, SIGKILL);
            break;
        }
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0) break;
        outcome.report.append(buffer, got);
    }
    close(channel[0]);
    // Collected only after the pipe is read: a child still writing a report larger than the pipe's
    // buffer would block and never exit. A child killed above ends up here too, with signal 9.
    int status = 0;
    if (waitpid(child, &status, 0) == child) {
        outcome.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

}  // namespace vex::test
#endif
