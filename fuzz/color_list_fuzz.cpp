// Any bytes as a colour list file: a list or the clear error for too many
// items, never a crash; and a list read from a file saves and reads back
// unchanged.
#include <QByteArrayView>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "entry/color_list_file.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList items;
    try {
        items = vex::decodeColorList(QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const vex::Error&) {
        return 0;
    }
    for (const QString& item : items) {
        if (item.contains(QLatin1Char('\r')) || item.contains(QLatin1Char('\n')) ||
            item.contains(QChar(u'\0'))) {
            std::abort();
        }
    }
    if (vex::decodeColorList(vex::encodeColorList(items)) != items) std::abort();
    return 0;
}
