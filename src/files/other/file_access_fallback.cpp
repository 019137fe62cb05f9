// The file functions on Qt's file classes, for systems without the POSIX
// calls. Named pipes and devices there are not reached through ordinary
// file names, so the kind is checked on the name before opening.
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "files/file_access.h"

namespace vex {

namespace {

// Qt's reason, or the program's own words when Qt has none to give.
QString qtReason(const QFile& file) {
    const QString reason = file.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QStringLiteral("ファイルの入出力に失敗しました")
               : reason;
}

}  // namespace

std::optional<QString> notRegularFileReason(const QString& name) {
    const QFileInfo info(name);
    // exists() follows links, so a dangling link counts as missing here and its failure comes from
    // the open in readRegularFile.
    if (!info.exists() || info.isFile()) return std::nullopt;
    return info.isDir() ? QStringLiteral("通常のファイルではありません（フォルダ）")
                        : QStringLiteral("通常のファイルではありません");
}

FileReadResult readRegularFile(const QString& name, qint64 maxBytes) {
    FileReadResult result;
    if (std::optional<QString> reason = notRegularFileReason(name)) {
        result.reason = *reason;
        return result;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = qtReason(file);
        std::error_code error;
        // Only a name with nothing behind it gives not_found; a file that is there but may not be
        // opened leaves `missing` false.
        result.missing = std::filesystem::status(std::filesystem::path(name.toStdU16String()), error).type() ==
                         std::filesystem::file_type::not_found;
        return result;
    }
    if (file.size() > maxBytes) {
        result.tooLarge = true;
        return result;
    }
    // One byte more than allowed is asked for, to notice growth since size() was taken: with
    // maxBytes 10, a file now 12 bytes long yields 11 and is refused, while one of exactly 10
    // passes.
    QByteArray bytes = file.read(maxBytes + 1);
    // A failed read returns an empty array just as an empty file does, so only error() tells them
    // apart.
    if (file.error() != QFileDevice::NoError) {
        result.reason = qtReason(file);
        return result;
    }
    if (bytes.size() > maxBytes) {
        result.tooLarge = true;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

ReplacementFile::ReplacementFile(const QString& target) : target_(target) {}

ReplacementFile::~ReplacementFile() {
    if (!temp_.isEmpty() && !committed_) QFile::remove(temp_);
    removal_.release();
}

std::optional<QString> ReplacementFile::write(QByteArrayView bytes) {
    const QFileInfo existing(target_);
    if (std::optional<QString> reason = notRegularFileReason(target_)) return reason;
    if (existing.exists() && refuseWriteProtected_) {
        QFile probe(target_);
        // Append keeps the probe from truncating the target, which WriteOnly alone would do before
        // any new content exists.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return qtReason(probe);
    }
    QFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_ = temporaryNameBeside(target_);
        // Registered before the open creates the file, so that a stop signal in between cannot
        // leave it behind.
        removal_.reset(temp_);
        file.setFileName(temp_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
        // NewOnly refuses a name already taken, which is worth another draw; any other failure
        // would repeat, so it ends the loop.
        if (QFile::exists(temp_)) continue;
        const QString reason = qtReason(file);
        removal_.release();
        // With temp_ empty the destructor has nothing to remove.
        temp_.clear();
        return reason;
    }
    if (!file.isOpen()) {
        removal_.release();
        temp_.clear();
        return QStringLiteral("一時ファイルを作れません");
    }
    if (existing.exists()) file.setPermissions(existing.permissions());
    // The file is unbuffered, so a short count shows a failed write here rather than at a later
    // flush.
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) return qtReason(file);
    file.close();
    if (file.error() != QFileDevice::NoError) return qtReason(file);
    runReplacementStepHook(ReplacementStep::Written, temp_);
    return std::nullopt;
}

std::optional<QString> ReplacementFile::commit() {
    std::error_code error;
    // This rename replaces an existing target, whereas QFile::rename refuses one. On failure
    // committed_ stays false and the destructor removes the temporary file.
    std::filesystem::rename(std::filesystem::path(temp_.toStdU16String()),
                            std::filesystem::path(target_.toStdU16String()), error);
    if (error) return QString::fromLocal8Bit(error.message());
    committed_ = true;
    removal_.release();
    return std::nullopt;
}

}  // namespace vex
