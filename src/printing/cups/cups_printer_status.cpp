// A printer's status over libcups: the destination's own attributes, or a
// Get-Printer-Attributes request sent to the printer's device.
#include <QDateTime>
#include <QSet>
#include <memory>
#include <vector>

#include "platform/error.h"
#include "printing/cups/cups_access.h"
#include "printing/cups/cups_library.h"
#include "printing/print_queue.h"
#include "printing/printer_status_query.h"
#include "printing/printer_status_reading.h"

namespace vex::print_queue {

namespace {

// Does not return null: a failed lookup ends in a throw, so both callers use copy.dest unchecked.
// The result belongs to the caller, and both hand it straight to DestinationCopy. The print system
// is asked why it is unreachable only after the lookup fails, which tells a stopped system from an
// unknown printer name.
cups_dest_t* findDestination(const cups_library::Functions& f, const QString& printer) {
    if (cups_dest_t* dest = copyDestination(f, printer)) return dest;
    if (const std::optional<QString> reason = unreachableReason()) {
        throw PrinterError(QStringLiteral("印刷システムに接続できません: %1").arg(*reason));
    }
    throw PrinterError(QStringLiteral("プリンタ %1 が見つかりません: %2").arg(printer, lastCupsError(f)));
}

// Gives one text per value, in the attribute's order, so integer levels 40 and 75 become "40" and
// "75". A value without text adds an empty entry rather than being skipped, which keeps the
// positions of parallel lists in step.
QStringList values(const cups_library::Functions& f, ipp_attribute_t* attr) {
    QStringList result;
    const int count = f.ippGetCount(attr);
    for (int i = 0; i < count; ++i) {
        // The tag belongs to the whole attribute and decides which getter may be used. Kinds not
        // named here, such as ranges, have no string in libcups and end as empty entries.
        switch (f.ippGetValueTag(attr)) {
            case IPP_TAG_INTEGER:
            case IPP_TAG_ENUM: result << QString::number(f.ippGetInteger(attr, i)); break;
            case IPP_TAG_BOOLEAN:
                result << (f.ippGetBoolean(attr, i) ? QStringLiteral("true") : QStringLiteral("false"));
                break;
            case IPP_TAG_STRING: {
                // An octet string carries its own length and need not end in a zero byte, so the
                // length goes along with the pointer.
                int length = 0;
                const void* data = f.ippGetOctetString(attr, i, &length);
                result << QString::fromUtf8(static_cast<const char*>(data), data ? length : 0);
                break;
            }
            default: {
                const char* text = f.ippGetString(attr, i, nullptr);
                result << QString::fromUtf8(text ? text : "");
                break;
            }
        }
    }
    return result;
}

}  // namespace

// Answers from the destination's options alone and opens no connection to the device.
PrinterStatus queueStatus(const QString& printer) {
    const cups_library::Functions& f = cupsFunctions();
    const DestinationCopy copy{f, findDestination(f, printer)};
    // The print system gives each attribute as one option; only these have
    // several values, joined with commas (the others are one text each,
    // commas and all).
    static const QSet<QString> lists{
        QStringLiteral("marker-names"),        QStringLiteral("marker-colors"),
        QStringLiteral("marker-types"),        QStringLiteral("marker-levels"),
        QStringLiteral("marker-low-levels"),   QStringLiteral("marker-high-levels"),
        QStringLiteral("printer-state-reasons"), QStringLiteral("printer-alert"),
    };
    StatusAttributes attributes;
    for (const QString& name : statusAttributeNames()) {
        const QByteArray key = name.toLatin1();
        const char* value = f.getOption(key.constData(), copy.dest->num_options, copy.dest->options);
        // An option that is not set gets no entry, so the parser can tell it from one set to empty
        // text.
        if (!value) continue;
        const QString text = QString::fromUtf8(value);
        // Both branches give the list shape that values() builds for a device's answer, so one
        // parser serves both sources.
        attributes.insert(name, lists.contains(name) ? splitOptionValues(text) : QStringList{text});
    }
    PrinterStatus status = parsePrinterStatus(attributes);
    status.deviceUri = destOption(f, *copy.dest, "device-uri");
    return status;
}

PrinterStatus deviceStatus(const QString& printer, int timeoutMs) {
    const cups_library::Functions& f = cupsFunctions();
    const DestinationCopy copy{f, findDestination(f, printer)};
    const QString device = destOption(f, *copy.dest, "device-uri");
    PrinterStatus described;
    described.deviceUri = device;
    // Tested before connecting, so a printer that can't be asked costs no network wait.
    if (device.isEmpty() || !canAskDevice(described)) {
        throw PrinterError(QStringLiteral("プリンタ %1 には状態を問い合わせられません (%2)")
                               .arg(printer, device.isEmpty() ? QStringLiteral("接続先がありません") : device));
    }
    // Declared after the copy whose destination it is given, so it is destroyed first.
    const DeviceConnection connection(f, copy.dest, timeoutMs);
    if (!connection.http()) {
        throw PrinterError(QStringLiteral("プリンタ %1 に接続できません: %2").arg(printer, connection.error()));
    }
    // The library has put the resolved address of a printer announced on
    // the network in place of its service name.
    const QByteArray uri = destOption(f, *copy.dest, "device-uri").toUtf8();
    ipp_t* request = f.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    // Owns the bytes that the pointers below refer to, so it must stay alive and unchanged until
    // ippAddStrings has run.
    std::vector<QByteArray> names;
    for (const QString& name : statusAttributeNames()) names.push_back(name.toLatin1());
    std::vector<const char*> pointers;
    for (const QByteArray& name : names) pointers.push_back(name.constData());
    f.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(pointers.size()), nullptr, pointers.data());
    // The request is freed by the library.
    ipp_t* response = f.doRequest(connection.http(), request, connection.resource());
    if (!response) {
        throw PrinterError(QStringLiteral("プリンタ %1 が答えません: %2").arg(printer, lastCupsError(f)));
    }
    // Frees the response on every way out from here, the throw below included. The attributes read
    // in the loop live inside it.
    const std::unique_ptr<ipp_t, decltype(f.ippDelete)> answer(response, f.ippDelete);
    // Lower codes count as answers: 0x0001, success with some attributes ignored, passes, while
    // 0x0406, not found, throws.
    if (f.ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        throw PrinterError(QStringLiteral("プリンタ %1 が状態の問い合わせを断りました: %2").arg(printer, lastCupsError(f)));
    }
    StatusAttributes attributes;
    // The position of this walk is kept in the response itself, so a search of the same response
    // inside the loop would disturb it.
    for (ipp_attribute_t* attr = f.ippFirstAttribute(response); attr; attr = f.ippNextAttribute(response)) {
        const char* name = f.ippGetName(attr);
        // Separators between attribute groups have no name. The name test also drops what was not
        // asked for, such as the answer's charset.
        if (!name || !statusAttributeNames().contains(QLatin1String(name))) continue;
        attributes.insert(QString::fromLatin1(name), values(f, attr));
    }
    PrinterStatus status = parsePrinterStatus(attributes);
    // The levels were read just now, so this computer's clock dates them, in seconds.
    if (status.levelsReported) status.changeTime = QDateTime::currentSecsSinceEpoch();
    return status;
}

}  // namespace vex::print_queue
