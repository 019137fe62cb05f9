/*
 * Does the part of replacing a file that needs no system-specific calls: it follows a link, then
 * takes a ReplacementFile through write and commit, stopping at the first failure and leaving its
 * destructor to remove the temporary file.
 */
#include "files/file_access.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace vex {

namespace {

std::function<void(ReplacementStep, const QString&)>& stepHook() {
    static std::function<void(ReplacementStep, const QString&)> hook;
    return hook;
}

}  // namespace

QString temporaryNameBeside(const QString& name) {
    // A bare file name has the path ".", so a drawn value of 0x2a gives "./.vexmira-00002a.tmp".
    return QFileInfo(name).path() +
           QStringLiteral("/.vexmira-%1.tmp")
               .arg(QRandomGenerator::global()->generate() % 0x1000000u, 6, 16, QLatin1Char('0'));
}

void setReplacementStepHook(std::function<void(ReplacementStep, const QString&)> hook) {
    stepHook() = std::move(hook);
}

void runReplacementStepHook(ReplacementStep step, const QString& temporaryName) {
    if (stepHook()) stepHook()(step, temporaryName);
}

std::optional<QString> replaceFileContents(const QString& target, QByteArrayView bytes,
                                           bool refuseWriteProtected) {
    // A link to a file has that file rewritten, not the link replaced by a
    // file of its own.
    const QFileInfo info(target);
    // A dangling link fails exists() and keeps its own name, so commit renames over the link
    // itself.
    const QString real = info.isSymLink() && info.exists() ? info.canonicalFilePath() : target;
    ReplacementFile file(real);
    if (refuseWriteProtected) file.refuseWriteProtectedTarget();
    if (std::optional<QString> failure = file.write(bytes)) return failure;
    return file.commit();
}

}  // namespace vex
