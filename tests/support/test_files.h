#pragma once

#include <QByteArray>
#include <QString>

namespace vex::test {

// Writes `bytes` as the whole of `file`; true when every byte is written and
// the file closed.
bool writeTestFile(const QString& file, const QByteArray& bytes);

}  // namespace vex::test
