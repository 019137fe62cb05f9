// A printer's own colour profiles (printer-icc-profiles), asked of the
// printer itself through libcups and fetched from its host.
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <memory>
#include <variant>

#include "platform/error.h"
#include "printing/printer_status_reading.h"
#include "printing/cups/connection_deadline.h"
#include "printing/cups/cups_access.h"
#include "printing/cups/cups_library.h"
#include "printing/cups/cups_profile_fetch.h"
#include "printing/print_queue.h"
#include "printing/printer_profiles_query.h"
#include "printing/profile_address.h"

namespace vex::print_queue {

namespace {

using Clock = std::chrono::steady_clock;

// The text of a name or text value; empty for any other kind of value.
QString textOf(const cups_library::Functions& f, ipp_t* collection, const char* name, bool uri) {
    ipp_attribute_t* attr = f.ippFindAttribute(collection, name, IPP_TAG_ZERO);
    if (!attr || f.ippGetCount(attr) < 1) return {};
    const ipp_tag_t tag = f.ippGetValueTag(attr);
    const bool fits = uri ? tag == IPP_TAG_URI
                          : (tag == IPP_TAG_NAME || tag == IPP_TAG_NAMELANG || tag == IPP_TAG_TEXT ||
                             tag == IPP_TAG_TEXTLANG);
    if (!fits) return {};
    const char* text = f.ippGetString(attr, 0, nullptr);
    return text ? QString::fromUtf8(text) : QString();
}

// The fetch of one profile: its address checked against the printer's
// host before anything is asked of the network, and the download given
// only what is left of the time until `deadline`, the one for all of the
// printer's profiles.
std::function<QByteArray()> fetchOf(const QString& url, const QString& printerHost, const ProfileFetchLimits& limits,
                                    Clock::time_point deadline) {
    return [url, printerHost, limits, deadline]() -> QByteArray {
        const std::variant<ProfileAddress, QString> checked = checkProfileAddress(url, printerHost);
        if (const QString* why = std::get_if<QString>(&checked)) throw Error(*why);
        return fetchProfileBytes(std::get<ProfileAddress>(checked), limits.maxBytes, deadline, limits.time);
    };
}

}  // namespace

std::vector<ReportedPrinterProfile> reportedProfiles(const QString& printer, const ProfileFetchLimits& limits) {
    const cups_library::Functions& f = cupsFunctions();
    const DestinationCopy copy{f, copyDestination(f, printer)};
    if (!copy.dest) {
        if (const std::optional<QString> reason = unreachableReason())
            throw PrinterError(QStringLiteral("印刷システムに接続できません: %1").arg(*reason));
        throw PrinterError(QStringLiteral("プリンタ %1 が見つかりません: %2").arg(printer, lastCupsError(f)));
    }
    PrinterStatus described;
    described.deviceUri = destOption(f, *copy.dest, "device-uri");
    if (described.deviceUri.isEmpty() || !canAskDevice(described)) return {};

    // One deadline for the question and every download after it: a printer
    // that names several slow profiles holds the caller no longer than one.
    const Clock::time_point deadline = Clock::now() + limits.time;
    const DeviceConnection connection(f, copy.dest, static_cast<int>(limits.time.count()));
    if (!connection.http()) {
        throw PrinterError(QStringLiteral("プリンタ %1 に接続できません: %2").arg(printer, connection.error()));
    }
    // Connected, the description holds the printer's resolved address:
    // its host is the only one profiles are fetched from.
    const QByteArray uri = destOption(f, *copy.dest, "device-uri").toUtf8();
    const QString printerHost = QUrl(QString::fromUtf8(uri)).host();
    ipp_t* response = nullptr;
    {
        const ConnectionDeadline guard(f.httpGetFd(connection.http()), deadline);
        ipp_t* request = f.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
        f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-icc-profiles");
        // The request is freed by the library.
        response = f.doRequest(connection.http(), request, connection.resource());
        if (guard.passed()) {
            if (response) f.ippDelete(response);
            throw PrinterError(QStringLiteral("プリンタ %1 が %2 秒以内に答えませんでした")
                                   .arg(printer)
                                   .arg(std::chrono::duration_cast<std::chrono::seconds>(limits.time).count()));
        }
    }
    if (!response) throw PrinterError(QStringLiteral("プリンタ %1 が答えません: %2").arg(printer, lastCupsError(f)));
    const std::unique_ptr<ipp_t, decltype(f.ippDelete)> answer(response, f.ippDelete);
    if (f.ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
        throw PrinterError(
            QStringLiteral("プリンタ %1 がプロファイルの問い合わせを断りました: %2").arg(printer, lastCupsError(f)));
    }
    std::vector<ReportedPrinterProfile> profiles;
    ipp_attribute_t* attr = f.ippFindAttribute(response, "printer-icc-profiles", IPP_TAG_BEGIN_COLLECTION);
    const int count = attr ? std::min(f.ippGetCount(attr), kMaxReportedProfiles) : 0;
    for (int i = 0; i < count; ++i) {
        ipp_t* collection = f.ippGetCollection(attr, i);
        if (!collection) continue;
        ReportedPrinterProfile profile;
        profile.name = textOf(f, collection, "profile-name", false);
        profile.address = textOf(f, collection, "profile-url", true);
        profile.fetch = fetchOf(profile.address, printerHost, limits, deadline);
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

}  // namespace vex::print_queue
