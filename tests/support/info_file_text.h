#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

namespace vex::test {

// The text of an information file: UTF-16LE after its byte order mark. An
// empty string when the file cannot be read.
inline QString infoFileText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder.decode(file.readAll().mid(2));
}

}  // namespace vex::test
