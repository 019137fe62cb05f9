#include "entry/color_list_storage.h"

#include <QDir>

#include "entry/color_list_file.h"
#include "platform/error.h"
#include "files/file_access.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

[[noreturn]] void failCreate(const QString& fileName, const QString& reason) {
    throw Error(
        QStringLiteral("ファイル %1 を作成できません。%2").arg(shownFileName(fileName), reason));
}

[[noreturn]] void failOpen(const QString& fileName, const QString& reason) {
    throw Error(QStringLiteral("ファイル %1 を開けません。%2").arg(shownFileName(fileName), reason));
}

}  // namespace

void saveColorListFile(const QString& fileName, const QStringList& items) {
    // A write-protected file is refused, as writing it in place would be.
    if (const std::optional<QString> reason =
            replaceFileContents(fileName, encodeColorList(items), true))
        failCreate(fileName, *reason);
}

QStringList loadColorListFile(const QString& fileName) {
    // Only a regular file is read: a pipe or device given as the list is
    // refused at once instead of waiting for data that may never come.
    const FileReadResult file = readRegularFile(fileName, kMaxColorListFileBytes);
    if (file.tooLarge) {
        failOpen(fileName, QStringLiteral("色リストとしては大きすぎます（%1 バイトまで）")
                               .arg(kMaxColorListFileBytes));
    }
    if (!file.bytes) failOpen(fileName, file.reason);
    return decodeColorList(*file.bytes);
}

}  // namespace vex
