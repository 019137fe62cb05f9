#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace vex::test {

// A command line as the program receives it: its name, then the items.
inline QStringList arguments(std::initializer_list<const char*> items) {
    QStringList list{QStringLiteral("vexmira")};
    for (const char* item : items) list << QString::fromUtf8(item);
    return list;
}

}  // namespace vex::test
