#include "platform/file_access.h"

#include <QFileInfo>

namespace vex {

std::optional<QString> replaceFileContents(const QString& target, QByteArrayView bytes,
                                           bool refuseWriteProtected) {
    // A link to a file has that file rewritten, not the link replaced by a
    // file of its own.
    const QFileInfo info(target);
    const QString real = info.isSymLink() && info.exists() ? info.canonicalFilePath() : target;
    ReplacementFile file(real);
    if (refuseWriteProtected) file.refuseWriteProtectedTarget();
    if (std::optional<QString> failure = file.write(bytes)) return failure;
    return file.commit();
}

}  // namespace vex
