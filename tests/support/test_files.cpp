/*
 * Writes test files, checking for errors after closing too, since buffered bytes may fail only
 * then.
 */
#include "support/test_files.h"

#include <QFile>

namespace vex::test {

bool writeTestFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
    out.close();
    return out.error() == QFileDevice::NoError;
}

}  // namespace vex::test
