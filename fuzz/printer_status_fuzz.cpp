// Any bytes, read as a printer's status attributes: one attribute a line,
// its name and its values separated by tabs (the values as a queue's
// options or a printer's answer give them). Never a crash, and what comes
// out keeps its promises: levels a percentage or one of IPP's three
// special values, colours "#RRGGBB", a receptacle never running low.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "printing/printer_status_reading.h"

namespace {

void checkSupplies(const QList<vex::Supply>& supplies) {
    for (const vex::Supply& supply : supplies) {
        if (supply.level < vex::kLevelSomeLeft || supply.level > 100) std::abort();
        for (const QString& color : supply.colors) {
            if (color.size() != 7 || color.front() != QLatin1Char('#')) std::abort();
            for (qsizetype i = 1; i < color.size(); ++i) {
                const QChar c = color.at(i);
                const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                 (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
                if (!hex) std::abort();
            }
        }
        if (supply.isReceptacle() && supply.runsLow()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vex::StatusAttributes attributes;
    QStringList supplies;
    QStringList descriptions;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        const QString name = fields.takeFirst();
        // A queue's option arrives as one comma-joined value.
        if (fields.size() == 1) fields = vex::splitOptionValues(fields.front());
        attributes.insert(name, fields);
        if (name == QLatin1String("printer-supply")) supplies << fields;
        if (name == QLatin1String("printer-supply-description")) descriptions << fields;
    }
    const vex::PrinterStatus status = vex::parsePrinterStatus(attributes);
    checkSupplies(status.supplies);
    if (status.levelsReported != !status.supplies.isEmpty()) std::abort();
    checkSupplies(vex::parsePrinterSupply(supplies, descriptions));
    const vex::PrinterStatus merged = vex::mergeStatus(status, vex::parsePrinterStatus({}));
    checkSupplies(merged.supplies);
    for (const QString& color : vex::markerColors(text)) {
        if (color.size() != 7) std::abort();
    }
    (void)vex::stateReason(text);
    return 0;
}
