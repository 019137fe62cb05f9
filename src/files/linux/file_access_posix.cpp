// The file functions on the POSIX calls, so that every failure carries the
// reason of the call that failed (errno), a pipe or device is never opened
// in a way that waits, and new files take the mode the umask gives.
#include <QFile>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_access.h"

namespace vex {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindReason(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "フォルダ"
                       : S_ISFIFO(mode)                 ? "名前付きパイプ"
                       : S_ISSOCK(mode)                 ? "ソケット"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "デバイス"
                                                        : "特殊なファイル";
    return QStringLiteral("通常のファイルではありません（%1）").arg(QString::fromUtf8(kind));
}

// The file descriptor closed on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and gives close's error number, 0 when it went well.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

int openRetrying(const QByteArray& name, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

std::optional<QString> notRegularFileReason(const QString& name) {
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) != 0) return std::nullopt;
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return kindReason(info.st_mode);
}

FileReadResult readRegularFile(const QString& name, qint64 maxBytes) {
    FileReadResult result;
    const QByteArray path = QFile::encodeName(name);
    // A device is not even opened: opening some has effects of its own.
    if (std::optional<QString> reason = notRegularFileReason(name)) {
        result.reason = *reason;
        return result;
    }
    // O_NONBLOCK: should the name have become a named pipe since that look,
    // opening it must not wait for a writer, nor a device for its carrier.
    // The kind is checked again on the opened descriptor.
    Descriptor file(openRetrying(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        // A socket cannot be opened at all (ENXIO); say what it is instead.
        const int error = errno;
        result.reason = notRegularFileReason(name).value_or(systemReason(error));
        // Nothing there, or a file where a folder of the name should be.
        result.missing = error == ENOENT || error == ENOTDIR;
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.reason = systemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.reason = kindReason(info.st_mode);
        return result;
    }
    if (info.st_size > maxBytes) {
        result.tooLarge = true;
        return result;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.reason = systemReason(errno);
            return result;
        }
        if (got == 0) break;
        if (bytes.size() + got > maxBytes) {
            result.tooLarge = true;
            return result;
        }
        bytes.append(buffer, got);
    }
    result.bytes = std::move(bytes);
    return result;
}

ReplacementFile::ReplacementFile(const QString& target) : target_(target) {}

ReplacementFile::~ReplacementFile() {
    if (!temp_.isEmpty() && !committed_) ::unlink(QFile::encodeName(temp_).constData());
    removal_.release();
}

std::optional<QString> ReplacementFile::write(QByteArrayView bytes) {
    const QByteArray targetPath = QFile::encodeName(target_);
    struct stat existing {};
    const bool exists = ::stat(targetPath.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return kindReason(existing.st_mode);
    if (exists && refuseWriteProtected_) {
        Descriptor probe(openRetrying(targetPath, O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (probe.get() < 0) return systemReason(errno);
    }

    // Mode 0666 as for any new file: the umask takes away what the user
    // does not give to others.
    // Registered before it exists, so that a stop signal never leaves it.
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp_ = temporaryNameBeside(target_);
        removal_.reset(temp_);
        fd = openRetrying(QFile::encodeName(temp_), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        removal_.release();
        temp_.clear();
        return systemReason(error);
    }
    Descriptor file(fd);
    if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) return systemReason(errno);

    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.get(), data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return systemReason(errno);
        }
        data += written;
        left -= written;
    }
    // A file system may report a full disk only when the data reaches it.
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != EROFS) return systemReason(errno);
    if (const int error = file.close(); error != 0) return systemReason(error);
    runReplacementStepHook(ReplacementStep::Written, temp_);
    return std::nullopt;
}

std::optional<QString> ReplacementFile::commit() {
    if (temp_.isEmpty()) return systemReason(EBADF);
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0)
        return systemReason(errno);
    committed_ = true;
    removal_.release();
    return std::nullopt;
}

}  // namespace vex
