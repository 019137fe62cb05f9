#include "entry/color_list_storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "entry/color_list_file.h"
#include "platform/error.h"

namespace vex {

namespace {

QString shownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

[[noreturn]] void failCreate(const QString& fileName, const QString& reason) {
    throw Error(
        QStringLiteral("ファイル %1 を作成できません。%2").arg(shownName(fileName), reason));
}

[[noreturn]] void failOpen(const QString& fileName, const QString& reason) {
    throw Error(QStringLiteral("ファイル %1 を開けません。%2").arg(shownName(fileName), reason));
}

}  // namespace

void saveColorListFile(const QString& fileName, const QStringList& items) {
    // A file that may not be written is refused, as writing it in place
    // would be; replacing it through the folder would bypass that.
    if (QFileInfo::exists(fileName)) {
        QFile existing(fileName);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append))
            failCreate(fileName, existing.errorString());
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) failCreate(fileName, file.errorString());
    const QByteArray bytes = encodeColorList(items);
    if (file.write(bytes) != bytes.size() || !file.commit())
        failCreate(fileName, file.errorString());
}

QStringList loadColorListFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) failOpen(fileName, file.errorString());
    if (file.size() > kMaxColorListFileBytes) {
        failOpen(fileName, QStringLiteral("色リストとしては大きすぎます（%1 バイトまで）")
                               .arg(kMaxColorListFileBytes));
    }
    // Read one byte more than allowed: a file that grows meanwhile, or a
    // device without a size, is still bounded.
    const QByteArray bytes = file.read(kMaxColorListFileBytes + 1);
    if (file.error() != QFileDevice::NoError) failOpen(fileName, file.errorString());
    if (bytes.size() > kMaxColorListFileBytes) {
        failOpen(fileName, QStringLiteral("色リストとしては大きすぎます（%1 バイトまで）")
                               .arg(kMaxColorListFileBytes));
    }
    return decodeColorList(bytes);
}

}  // namespace vex
