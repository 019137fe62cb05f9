#include "platform/file_access.h"

namespace vex {

std::optional<QString> replaceFileContents(const QString& target, QByteArrayView bytes,
                                           bool refuseWriteProtected) {
    ReplacementFile file(target);
    if (refuseWriteProtected) file.refuseWriteProtectedTarget();
    if (std::optional<QString> failure = file.write(bytes)) return failure;
    return file.commit();
}

}  // namespace vex
