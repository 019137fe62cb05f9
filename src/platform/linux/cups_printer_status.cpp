// A printer's status over libcups: the destination's own attributes, or a
// Get-Printer-Attributes request sent to the printer's device.
#include <QDateTime>
#include <QSet>
#include <memory>
#include <vector>

#include "platform/error.h"
#include "platform/linux/cups_access.h"
#include "platform/linux/cups_library.h"
#include "platform/print_queue.h"
#include "platform/printer_status_query.h"

namespace vex::print_queue {

namespace {

// The destination, freed at the end of the scope.
struct DestinationCopy {
    // Declared before dest, so the braces at the uses give the library first. The struct owns dest
    // and must not be copied, or both copies would free it.
    const cups_library::Functions& f;
    cups_dest_t* dest;
    ~DestinationCopy() {
        if (dest) f.freeDests(1, dest);
    }
};

// Never returns null: a printer that is not found ends in an exception. The connection test runs
// after the lookup has failed, to tell a print system that does not answer from a name it does not
// know.
cups_dest_t* findDestination(const cups_library::Functions& f, const QString& printer) {
    if (cups_dest_t* dest = copyDestination(f, printer)) return dest;
    if (const std::optional<QString> reason = unreachableReason()) {
        throw PrinterError(QStringLiteral("印刷システムに接続できません: %1").arg(*reason));
    }
    throw PrinterError(QStringLiteral("プリンタ %1 が見つかりません: %2").arg(printer, lastCupsError(f)));
}

// A missing option and an empty one both come back as an empty string.
QString option(const cups_library::Functions& f, const cups_dest_t& dest, const char* name) {
    const char* value = f.getOption(name, dest.num_options, dest.options);
    return value ? QString::fromUtf8(value) : QString();
}

// Turns an attribute's values into text in their order, one entry per value, so that a device's
// answer has the same form as the options of a queue. Numbers become decimal digits, so a level of
// 80 becomes "80".
QStringList values(const cups_library::Functions& f, ipp_attribute_t* attr) {
    QStringList result;
    const int count = f.ippGetCount(attr);
    for (int i = 0; i < count; ++i) {
        switch (f.ippGetValueTag(attr)) {
            case IPP_TAG_INTEGER:
            case IPP_TAG_ENUM: result << QString::number(f.ippGetInteger(attr, i)); break;
            case IPP_TAG_BOOLEAN:
                result << (f.ippGetBoolean(attr, i) ? QStringLiteral("true") : QStringLiteral("false"));
                break;
            case IPP_TAG_STRING: {
                int length = 0;
                const void* data = f.ippGetOctetString(attr, i, &length);
                // An octet string comes with its length and need not end in a zero, so the length
                // decides where the text stops. Without data the length is forced to 0.
                result << QString::fromUtf8(static_cast<const char*>(data), data ? length : 0);
                break;
            }
            default: {
                const char* text = f.ippGetString(attr, i, nullptr);
                // A value the library cannot give as a string still adds an empty entry, which
                // keeps the later values at their own index.
                result << QString::fromUtf8(text ? text : "");
                break;
            }
        }
    }
    return result;
}

}  // namespace

// Takes the status from the options already held in the destination's description and sends no
// request to the device itself.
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
        // An attribute the print system did not give is left out of the map instead of being
        // entered as empty.
        if (!value) continue;
        const QString text = QString::fromUtf8(value);
        // With "80,35" as its value, marker-levels is split at the comma, while an attribute
        // outside the set keeps the same text as a single entry.
        attributes.insert(name, lists.contains(name) ? splitOptionValues(text) : QStringList{text});
    }
    PrinterStatus status = parsePrinterStatus(attributes);
    status.deviceUri = option(f, *copy.dest, "device-uri");
    return status;
}

// Asks the device directly over IPP and throws PrinterError when the printer has no usable
// address, cannot be reached, does not answer or refuses. The timeout is given to the connection
// attempt; the request that follows does not receive it.
PrinterStatus deviceStatus(const QString& printer, int timeoutMs) {
    const cups_library::Functions& f = cupsFunctions();
    const DestinationCopy copy{f, findDestination(f, printer)};
    const QString device = option(f, *copy.dest, "device-uri");
    // Holds nothing but the address, which is what canAskDevice needs to be asked before any
    // connection is made.
    PrinterStatus described;
    described.deviceUri = device;
    if (device.isEmpty() || !canAskDevice(described)) {
        throw PrinterError(QStringLiteral("プリンタ %1 には状態を問い合わせられません (%2)")
                               .arg(printer, device.isEmpty() ? QStringLiteral("接続先がありません") : device));
    }
    // Filled by connectDest with the path on the device, which doRequest then needs as its target.
    char resource[1024] = {};
    // The library hands back a connection even when it could not connect
    // (and CUPS 2.4 reports its own connection attempt the wrong way
    // round): a connection without a socket is none.
    http_t* http = f.connectDest(copy.dest, CUPS_DEST_FLAGS_DEVICE, timeoutMs, nullptr, resource, sizeof resource,
                                 nullptr, nullptr);
    if (http && f.httpGetFd(http) < 0) {
        // The error text is taken before the connection is closed, so that closing cannot replace
        // it.
        const QString reason = lastCupsError(f);
        f.httpClose(http);
        throw PrinterError(QStringLiteral("プリンタ %1 に接続できません: %2").arg(printer, reason));
    }
    if (!http) {
        throw PrinterError(QStringLiteral("プリンタ %1 に接続できません: %2").arg(printer, lastCupsError(f)));
    }
    // From here on each exit, by return or exception, closes the connection. It is declared after
    // the destination copy and therefore released before it.
    const std::unique_ptr<http_t, decltype(f.httpClose)> connection(http, f.httpClose);
    // The library has put the resolved address of a printer announced on
    // the network in place of its service name.
    const QByteArray uri = option(f, *copy.dest, "device-uri").toUtf8();
    ipp_t* request = f.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    // The library takes an array of C strings. The byte arrays own those characters, so they must
    // stay alive and unchanged until ippAddStrings has been called.
    std::vector<QByteArray> names;
    for (const QString& name : statusAttributeNames()) names.push_back(name.toLatin1());
    std::vector<const char*> pointers;
    for (const QByteArray& name : names) pointers.push_back(name.constData());
    f.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(pointers.size()), nullptr, pointers.data());
    // The request is freed by the library.
    ipp_t* response = f.doRequest(http, request, resource);
    if (!response) {
        throw PrinterError(QStringLiteral("プリンタ %1 が答えません: %2").arg(printer, lastCupsError(f)));
    }
    const std::unique_ptr<ipp_t, decltype(f.ippDelete)> answer(response, f.ippDelete);
    // The IPP success codes lie below this value, including the one that says some requested
    // attributes were ignored. A printer that knows just part of the list is therefore still read.
    if (f.ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        throw PrinterError(QStringLiteral("プリンタ %1 が状態の問い合わせを断りました: %2").arg(printer, lastCupsError(f)));
    }
    StatusAttributes attributes;
    for (ipp_attribute_t* attr = f.ippFirstAttribute(response); attr; attr = f.ippNextAttribute(response)) {
        const char* name = f.ippGetName(attr);
        // Attributes without a name separate the groups of an IPP answer. The name check also
        // drops what a printer sends beyond the request, such as the character set and language of
        // the answer.
        if (!name || !statusAttributeNames().contains(QLatin1String(name))) continue;
        attributes.insert(QString::fromLatin1(name), values(f, attr));
    }
    PrinterStatus status = parsePrinterStatus(attributes);
    // The levels were read from the device just now, so the present time, in seconds since 1970,
    // is their time.
    if (status.levelsReported) status.changeTime = QDateTime::currentSecsSinceEpoch();
    return status;
}

}  // namespace vex::print_queue
