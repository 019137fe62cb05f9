// The print queue over libcups: the queue list and defaults from the
// destinations' IPP attributes; jobs created on the destination and their
// PDF streamed from memory, so that nothing is written to disk on the way.
// libcups is loaded when first needed (cups_library.h).
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <QUrl>

#include "platform/error.h"
#include "printing/cups/cups_access.h"
#include "printing/cups/cups_library.h"
#include "printing/network_presence.h"
#include "printing/print_queue.h"
#include "printing/print_system_reason.h"
#include "printing/printer_status_reading.h"
#include "platform/sentences.h"
#include "printing/print_system_wait.h"

namespace vex::print_queue {

namespace {

std::function<void(int)>& afterJobCreated() {
    static std::function<void(int)> hook;
    return hook;
}

[[noreturn]] void failPrint(const QString& reason) {
    throw PrinterError(QStringLiteral("印刷できませんでした: %1").arg(reason));
}

// The printers found on the network, as the search described them: what
// the print system needs to reach one that has no queue. Kept for the rest
// of the run; a printer that leaves stays reachable by its last address.
class NetworkPrinters {
  public:
    ~NetworkPrinters() = default;  // the library may be gone at exit: nothing is freed
    void remember(const cups_library::Functions& f, const cups_dest_t& dest) {
        cups_dest_t* copy = nullptr;
        if (f.copyDest(const_cast<cups_dest_t*>(&dest), 0, &copy) <= 0 || !copy) return;
        const std::lock_guard lock(mutex_);
        auto [at, added] = known_.try_emplace(QString::fromUtf8(dest.name), copy);
        if (!added) {
            f.freeDests(1, at->second);
            at->second = copy;
        }
    }
    // A copy of the printer's description, which the caller frees; null
    // when the search never found it.
    cups_dest_t* copyOf(const cups_library::Functions& f, const QString& name) const {
        const std::lock_guard lock(mutex_);
        const auto at = known_.find(name);
        cups_dest_t* copy = nullptr;
        if (at != known_.end()) f.copyDest(at->second, 0, &copy);
        return copy;
    }

  private:
    mutable std::mutex mutex_;
    std::map<QString, cups_dest_t*> known_;
};

NetworkPrinters& networkPrinters() {
    static NetworkPrinters* printers = new NetworkPrinters;  // outlives every thread that asks
    return *printers;
}

// One destination with its facts, released at the end of the scope. A
// queue of the local print system is asked for by name; a printer found on
// the network by the description the search gave, so that no second
// search is needed (asking for an unknown name searches the network for a
// second).
class Destination {
  public:
    Destination(const cups_library::Functions& f, const QString& queue) : f_(f) {
        dest_ = copyDestination(f_, queue, &network_);
        // For a printer without a queue this creates the print system's
        // temporary queue for it, which can take seconds.
        if (dest_) info_ = f_.copyDestInfo(CUPS_HTTP_DEFAULT, dest_);
        // The description now holds the temporary queue's address: kept, so
        // that the next question goes there at once.
        if (network_ && info_) networkPrinters().remember(f_, *dest_);
    }
    // Takes over a description and its facts read before.
    Destination(const cups_library::Functions& f, cups_dest_t* dest, cups_dinfo_t* info)
        : f_(f), dest_(dest), info_(info) {}
    ~Destination() {
        if (info_) f_.freeDestInfo(info_);
        if (dest_) f_.freeDests(1, dest_);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest() const { return dest_; }
    cups_dinfo_t* info() const { return info_; }
    // A printer found on the network, reached through a temporary queue.
    bool isNetworkPrinter() const { return network_; }
    // Hands the description and its facts to the caller, who frees them.
    std::pair<cups_dest_t*, cups_dinfo_t*> release() {
        return {std::exchange(dest_, nullptr), std::exchange(info_, nullptr)};
    }

  private:
    const cups_library::Functions& f_;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
    bool network_ = false;
};

// The queue whose facts were read last, kept for the job that usually
// follows at once (a command-line print reads the facts for its layout and
// then sends the job): the job needs the same description and facts, and
// reading them again costs the print system's longest answer a second
// time. Used once, and only while fresh; a printer found on the network is
// not kept, as the print system drops its temporary queue when idle.
class RecentDestination {
  public:
    static constexpr std::chrono::seconds kFresh{60};

    void keep(const cups_library::Functions& f, const QString& name, Destination& destination) {
        if (destination.isNetworkPrinter() || !destination.dest() || !destination.info()) return;
        const auto [dest, info] = destination.release();
        const std::lock_guard lock(mutex_);
        drop(f);
        name_ = name;
        dest_ = dest;
        info_ = info;
        when_ = std::chrono::steady_clock::now();
    }
    // The kept description of `name` with its facts, or nothing.
    std::optional<std::pair<cups_dest_t*, cups_dinfo_t*>> take(const cups_library::Functions& f,
                                                                const QString& name) {
        const std::lock_guard lock(mutex_);
        if (!dest_ || name_ != name || std::chrono::steady_clock::now() - when_ > kFresh) {
            drop(f);
            return std::nullopt;
        }
        const std::pair<cups_dest_t*, cups_dinfo_t*> kept{dest_, info_};
        dest_ = nullptr;
        info_ = nullptr;
        name_.clear();
        return kept;
    }

  private:
    void drop(const cups_library::Functions& f) {
        if (info_) f.freeDestInfo(info_);
        if (dest_) f.freeDests(1, dest_);
        dest_ = nullptr;
        info_ = nullptr;
        name_.clear();
    }
    std::mutex mutex_;
    QString name_;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
    std::chrono::steady_clock::time_point when_;
};

RecentDestination& recentDestination() {
    static RecentDestination* recent = new RecentDestination;  // outlives every thread that asks
    return *recent;
}

// The job's options, freed at the end of the scope.
class Options {
  public:
    explicit Options(const cups_library::Functions& f) : f_(f) {}
    ~Options() { f_.freeOptions(count_, options_); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    void add(const char* name, const QByteArray& value) {
        count_ = f_.addOption(name, value.constData(), count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

  private:
    const cups_library::Functions& f_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

bool succeeded(ipp_status_t status) { return status < IPP_STATUS_REDIRECTION_OTHER_SITE; }

// A destination's name: "queue" or "queue/instance".
QString destinationName(const cups_dest_t& dest) {
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance) name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    return name;
}

}  // namespace

Queues queues() {
    Queues result;
    const char* why = nullptr;
    const cups_library::Functions* f = cups_library::load(&why);
    if (!f) {
        result.problem = QStringLiteral("印刷システムのライブラリを読み込めません: %1")
                             .arg(QString::fromLocal8Bit(why ? why : "libcups.so.2"));
        return result;
    }
    // No time to browse: the local queues and the default only.
    f->enumDests(CUPS_DEST_FLAGS_NONE, 0, nullptr, 0, 0,
                 [](void* data, unsigned /*flags*/, cups_dest_t* dest) -> int {
                     auto& queues = *static_cast<Queues*>(data);
                     const QString name = destinationName(*dest);
                     if (!queues.names.contains(name)) queues.names << name;
                     if (dest->is_default) queues.defaultName = name;
                     return 1;
                 },
                 &result);
    // A print system that cannot be reached lists nothing; it is told from
    // one that has no queues by the error left behind.
    if (f->lastError() >= IPP_STATUS_ERROR_BAD_REQUEST && result.names.isEmpty()) {
        const std::optional<QString> reason = unreachableReason();
        result.problem = QStringLiteral("印刷システムに接続できません: %1")
                             .arg(reason ? *reason : lastCupsError(*f));
    }
    return result;
}

std::optional<Queues> namedQueue(const QString& name) {
    const cups_library::Functions* f = cups_library::load();
    if (!f) return std::nullopt;
    if (name.isEmpty()) {
        cups_dest_t* dest = f->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (!dest) return std::nullopt;
        // A printer found on the network is no queue: the whole list decides.
        std::optional<Queues> result;
        if (!(printerType(*f, *dest) & CUPS_PRINTER_DISCOVERED)) {
            result.emplace();
            result->names << destinationName(*dest);
            result->defaultName = result->names.constFirst();
        }
        f->freeDests(1, dest);
        return result;
    }
    // A queue by its name is asked of the scheduler alone: the library's
    // own look-up by name searches the network for a second for a name the
    // scheduler does not know. An instance is the user's own and only the
    // whole list knows it.
    if (name.contains(QLatin1Char('/'))) return std::nullopt;
    ipp_t* request = f->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/printers/") + QUrl::toPercentEncoding(name);
    f->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"printer-name"};
    f->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = f->doRequest(CUPS_HTTP_DEFAULT, request, "/");  // takes the request
    std::optional<Queues> result;
    if (response && succeeded(f->lastError())) {
        ipp_attribute_t* attr = f->ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
        const char* found = attr ? f->ippGetString(attr, 0, nullptr) : nullptr;
        // The scheduler matches names whatever their case; the program's
        // list does not, and a name in another case is left to it.
        if (found && QString::fromUtf8(found) == name) {
            result.emplace();
            result->names << name;
        }
    }
    if (response) f->ippDelete(response);
    return result;
}

namespace {

// One round of the search: a printer missing from rounds in a row has left
// (network_presence.h).
constexpr int kSearchRoundMs = 5000;

struct Search {
    const cups_library::Functions* f;
    const std::atomic<bool>* cancel;
    const DiscoveryReport* report;
    int stop = 0;  // read by the library between its waits
};

int searchReport(void* data, unsigned flags, cups_dest_t* dest) {
    auto& search = *static_cast<Search*>(data);
    // Only the printers that have no queue are the search's own.
    if (!search.cancel->load() && (printerType(*search.f, *dest) & CUPS_PRINTER_DISCOVERED) && !dest->instance) {
        const bool gone = (flags & CUPS_DEST_FLAGS_REMOVED) != 0;
        if (!gone) networkPrinters().remember(*search.f, *dest);
        (*search.report)(QString::fromUtf8(dest->name), gone);
    }
    search.stop = search.cancel->load() ? 1 : 0;
    return !search.stop;
}

}  // namespace

void discover(int msec, const std::atomic<bool>& cancel, const DiscoveryReport& report, const QStringList& present) {
    const cups_library::Functions* f = cups_library::load();
    if (!f || msec <= 0) return;
    // The library reports a printer when it is announced but never when it
    // leaves (CUPS 2.4 ignores the service discovery daemon's removals): the
    // search runs in rounds, and a printer that rounds stop seeing has left.
    NetworkPresence presence(present);
    const DiscoveryReport track = [&](const QString& name, bool gone) {
        if (gone) {
            presence.lost(name);
            report(name, true);
        } else if (presence.seen(name)) {
            report(name, false);
        }
    };
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(msec);
    while (!cancel) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        const int roundMs = static_cast<int>(std::min<long long>(kSearchRoundMs, left));
        const Clock::time_point roundEnd = Clock::now() + std::chrono::milliseconds(roundMs);
        Search search{f, &cancel, &track};
        f->enumDests(CUPS_DEST_FLAGS_NONE, roundMs, &search.stop, CUPS_PRINTER_DISCOVERED, CUPS_PRINTER_DISCOVERED,
                     &searchReport, &search);
        if (cancel) break;
        for (const QString& name : presence.endRound()) report(name, true);
        if (roundEnd >= end) break;
        // A search that could not be made returns at once: the round still
        // lasts its time before the next one.
        while (!cancel && Clock::now() < roundEnd) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

namespace {

QString qualityKeyword(int quality) {
    switch (quality) {
        case IPP_QUALITY_DRAFT: return QStringLiteral("draft");
        case IPP_QUALITY_NORMAL: return QStringLiteral("normal");
        case IPP_QUALITY_HIGH: return QStringLiteral("high");
        default: return {};
    }
}

QStringList keywords(const cups_library::Functions& f, ipp_attribute_t* attr) {
    QStringList values;
    const int count = attr ? f.ippGetCount(attr) : 0;
    for (int i = 0; i < count; ++i) {
        if (const char* value = f.ippGetString(attr, i, nullptr)) values << QString::fromUtf8(value);
    }
    return values;
}

}  // namespace

namespace {

// What a destination's facts say of its papers, resolution, colour modes
// and qualities; no papers when it names none.
Facts readFacts(const cups_library::Functions& f, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    Facts result;
    const int count = f.getDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!f.getDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) continue;
        result.media.append(MediaSize{QString::fromUtf8(size.media), size.width, size.length, size.left,
                                      size.bottom, size.right, size.top});
    }
    // The paper the user set for the queue, else the printer's default
    // (the library's own default ignores the printer's and takes Letter).
    if (const char* media = f.getOption("media", dest->num_options, dest->options)) {
        result.defaultMedia = QString::fromUtf8(media);
    } else if (ipp_attribute_t* attr = f.findDestDefault(http, dest, info, "media")) {
        if (const char* media = f.ippGetString(attr, 0, nullptr)) result.defaultMedia = QString::fromUtf8(media);
    }
    // Its size as well: a print system may give the default paper's size
    // but no name for it.
    if (ipp_attribute_t* attr = f.findDestDefault(http, dest, info, "media-col")) {
        ipp_t* col = f.ippGetCollection(attr, 0);
        ipp_attribute_t* size = col ? f.ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        ipp_t* dimensions = size ? f.ippGetCollection(size, 0) : nullptr;
        ipp_attribute_t* x = dimensions ? f.ippFindAttribute(dimensions, "x-dimension", IPP_TAG_INTEGER) : nullptr;
        ipp_attribute_t* y = dimensions ? f.ippFindAttribute(dimensions, "y-dimension", IPP_TAG_INTEGER) : nullptr;
        if (x && y) {
            result.defaultWidth = f.ippGetInteger(x, 0);
            result.defaultLength = f.ippGetInteger(y, 0);
        }
    }
    if (ipp_attribute_t* attr = f.findDestDefault(http, dest, info, "printer-resolution")) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = f.ippGetResolution(attr, 0, &yres, &units);
        result.resolution = resolutionPerInch(xres, yres, units == IPP_RES_PER_CM);
    }
    result.colorModes = keywords(f, f.findDestSupported(http, dest, info, "print-color-mode"));
    const QStringList colorDefault = keywords(f, f.findDestDefault(http, dest, info, "print-color-mode"));
    if (!colorDefault.isEmpty()) result.defaultColorMode = colorDefault.first();
    if (ipp_attribute_t* attr = f.findDestSupported(http, dest, info, "print-quality")) {
        for (int i = 0; i < f.ippGetCount(attr); ++i) {
            const QString quality = qualityKeyword(f.ippGetInteger(attr, i));
            if (!quality.isEmpty()) result.qualities << quality;
        }
    }
    if (ipp_attribute_t* attr = f.findDestDefault(http, dest, info, "print-quality")) {
        result.defaultQuality = qualityKeyword(f.ippGetInteger(attr, 0));
    }
    return result;
}

// The printers of a class, as the print system lists them.
QStringList classMembers(const cups_library::Functions& f, const cups_dest_t& dest) {
    const QByteArray uri = destOption(f, dest, "printer-uri-supported").toUtf8();
    if (uri.isEmpty()) return {};
    ipp_t* request = f.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"member-names"};
    f.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* response = f.doRequest(CUPS_HTTP_DEFAULT, request, "/");  // takes the request
    if (!response) return {};
    const QStringList members = keywords(f, f.ippFindAttribute(response, "member-names", IPP_TAG_NAME));
    f.ippDelete(response);
    return members;
}

// How long the printer behind a queue without papers is given to answer.
constexpr int kDeviceAnswerMs = 10000;

// A queue without a driver passes its jobs on unchanged: the printer at its
// device address (IPP, or a printer announced on the network) says itself
// what papers it takes. Throws with the reason when it cannot be asked.
Facts deviceFacts(const cups_library::Functions& f, const QString& printer, const QString& device) {
    PrinterStatus described;
    described.deviceUri = device;
    if (device.isEmpty() || !canAskDevice(described)) {
        throw PrinterError(QStringLiteral("接続先 %1 には尋ねられません").arg(device));
    }
    const DestinationCopy description{f, copyDestination(f, printer)};
    cups_dest_t* copy = description.dest;
    if (!copy) throw PrinterError(lastCupsError(f));
    const DeviceConnection connection(f, copy, kDeviceAnswerMs);
    if (!connection.http()) throw PrinterError(QStringLiteral("%1 に接続できません: %2").arg(device, connection.error()));
    // The facts are asked of the printer's own address (the library has put
    // the resolved one of an announced printer in the device address): the
    // library would otherwise take the queue's address on a printer that
    // listens on the print system's port.
    const QByteArray resolved = destOption(f, *copy, "device-uri").toUtf8();
    copy->num_options = f.addOption("printer-uri-supported", resolved.constData(), copy->num_options, &copy->options);
    cups_dinfo_t* info = f.copyDestInfo(connection.http(), copy);
    if (!info) throw PrinterError(QStringLiteral("%1 が答えません: %2").arg(device, lastCupsError(f)));
    Facts result = readFacts(f, connection.http(), copy, info);
    f.freeDestInfo(info);
    if (result.media.isEmpty()) throw PrinterError(QStringLiteral("%1 も用紙を知らせません").arg(device));
    return result;
}

Facts factsOf(const cups_library::Functions& f, const QString& printer, int depth) {
    Destination destination(f, printer);
    if (!destination.dest() || !destination.info()) {
        throw PrinterError(QStringLiteral("プリンタ %1 の情報を読めません: %2").arg(printer, lastCupsError(f)));
    }
    Facts result = readFacts(f, CUPS_HTTP_DEFAULT, destination.dest(), destination.info());
    if (!result.media.isEmpty()) {
        recentDestination().keep(f, printer, destination);
        return result;
    }
    // A class names no papers of its own; its members print its jobs, and
    // the first that answers speaks for it (as the print system takes the
    // first member's driver for a class).
    QString why;
    if (printerType(f, *destination.dest()) & CUPS_PRINTER_CLASS) {
        const QStringList members = depth < 2 ? classMembers(f, *destination.dest()) : QStringList();
        why = QStringLiteral("クラスのメンバーから読めません");
        for (const QString& member : members) {
            try {
                return factsOf(f, member, depth + 1);
            } catch (const PrinterError& error) {
                why = error.message();
            }
        }
    } else {
        try {
            return deviceFacts(f, printer, destOption(f, *destination.dest(), "device-uri"));
        } catch (const PrinterError& error) {
            // A printer found on the network has no queue at all; a queue
            // without a driver passes its jobs on to the printer it names.
            why = (isNetworkPrinter(f, *destination.dest())
                       ? QStringLiteral("ネットワーク上のプリンタで、%1")
                       : QStringLiteral("ドライバのないキューで、%1"))
                      .arg(error.message());
        }
    }
    throw PrinterError(QStringLiteral("プリンタ %1 が用紙を知らせません: %2").arg(printer, why));
}

}  // namespace

Facts facts(const QString& printer) { return factsOf(cupsFunctions(), printer, 0); }

namespace {

// How often a job's connection looks at the cancel request and the clock
// while it waits, and how often a withdrawal is tried again.
constexpr double kLookSeconds = 0.2;
constexpr std::chrono::milliseconds kWithdrawRetry{200};

using Clock = std::chrono::steady_clock;

// What a connection of a job's own watches while it waits: the cancel
// request (from the request that makes the job on: a job made while its
// answer was awaited is looked for and withdrawn) and the time it has.
struct Watch {
    const std::atomic<bool>* cancel = nullptr;
    Clock::time_point deadline;
    bool heedCancel = false;

    bool cancelled() const { return cancel && cancel->load(); }
    bool late() const { return Clock::now() >= deadline; }
    bool givingUp() const { return late() || (heedCancel && cancelled()); }
};

// Called by libcups each time a wait of the connection passes without
// data; 0 ends the wait with an error.
int keepWaiting(http_t* /*http*/, void* data) { return static_cast<const Watch*>(data)->givingUp() ? 0 : 1; }

// A connection to the print system of the job's own, so that no wait on it
// outlasts the watch (the library's shared one waits for ever on a print
// system that stops reading), closed at the end of the scope.
class JobConnection {
  public:
    JobConnection(const cups_library::Functions& f, const Watch& watch) : f_(f) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(watch.deadline - Clock::now());
        if (left.count() <= 0) return;
        http_ = f_.httpConnect2(f_.server(), f_.ippPort(), nullptr, AF_UNSPEC, f_.encryption(), 1,
                                static_cast<int>(left.count()), nullptr);
        if (http_) f_.httpSetTimeout(http_, kLookSeconds, &keepWaiting, const_cast<Watch*>(&watch));
    }
    ~JobConnection() {
        if (http_) f_.httpClose(http_);
    }
    JobConnection(const JobConnection&) = delete;
    JobConnection& operator=(const JobConnection&) = delete;
    http_t* http() const { return http_; }

  private:
    const cups_library::Functions& f_;
    http_t* http_ = nullptr;
};

// libcups's status for a request whose connection broke (a closed socket,
// a daemon that stopped) rather than one the print system answered.
bool connectionLost(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

// The print system's reason for the last request's failure, or `known`
// where libcups gives none (a success code, or no text).
QString reasonOr(const cups_library::Functions& f, const QString& known) {
    const QString reason = lastCupsError(f).trimmed();
    if (succeeded(f.lastError()) || reason.isEmpty() || saysSuccess(QString::fromUtf8(f.lastErrorString())))
        return known;
    return reason;
}

// What became of a job asked to be withdrawn.
enum class Withdrawal {
    Gone,          // cancelled, or no longer known to the print system
    AlreadyEnded,  // the print system had finished with it (printed, or ended otherwise)
    Failed,        // the print system could not be asked, or refused
};

// What became of a job that is not gone, said after what ended it. A job
// the print system had already finished may have printed though its answer
// never came: it is not called withdrawn.
QString notWithdrawnText(Withdrawal withdrawal, int jobId) {
    return withdrawal == Withdrawal::AlreadyEnded
               ? QStringLiteral("ジョブ %1 は印刷システムで既に終わっていて、取り消せませんでした (印刷されたかもしれません)")
                     .arg(jobId)
               : QStringLiteral("ジョブ %1 を取り消せませんでした (印刷システムに残っているかもしれません)").arg(jobId);
}

// Cancels job `jobId`, trying again until `until` while the print system
// cannot be reached, each try on a connection of its own that waits no
// longer than that.
Withdrawal withdrawJob(const cups_library::Functions& f, cups_dest_t* dest, int jobId, Clock::time_point until) {
    const Watch watch{nullptr, until, false};
    for (;;) {
        ipp_status_t status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        {
            const JobConnection connection(f, watch);
            if (connection.http()) status = f.cancelDestJob(connection.http(), dest, jobId);
        }
        if (succeeded(status) || status == IPP_STATUS_ERROR_NOT_FOUND) return Withdrawal::Gone;
        // CUPS's answer for a job already completed, cancelled or aborted.
        if (status == IPP_STATUS_ERROR_NOT_POSSIBLE) return Withdrawal::AlreadyEnded;
        if (!connectionLost(status) || Clock::now() + kWithdrawRetry > until) return Withdrawal::Failed;
        std::this_thread::sleep_for(kWithdrawRetry);
    }
}

// The jobs of `dest` that wait for their first document ("job-incoming"),
// named `title` and made by this user: a job whose creation was asked for
// but whose answer never came is among them, its number unknown. Nothing
// when the print system cannot be asked before `until`.
std::optional<QList<int>> incomingJobs(const cups_library::Functions& f, const cups_dest_t& dest,
                                       const QByteArray& title, Clock::time_point until) {
    const Watch watch{nullptr, until, false};
    const QByteArray uri = destOption(f, dest, "printer-uri-supported").toUtf8();
    const char* user = f.user();
    for (;;) {
        ipp_t* response = nullptr;
        ipp_status_t status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        {
            const JobConnection connection(f, watch);
            if (connection.http()) {
                ipp_t* request = f.ippNewRequest(IPP_OP_GET_JOBS);
                f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
                f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
                f.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
                static const char* const wanted[] = {"job-id", "job-name", "job-originating-user-name",
                                                     "job-state-reasons"};
                f.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                                static_cast<int>(std::size(wanted)), nullptr, wanted);
                response = f.doRequest(connection.http(), request, "/");  // takes the request
                status = f.lastError();
            }
        }
        if (response && succeeded(status)) {
            QList<int> jobs;
            int id = 0;
            bool named = false, ours = false, incoming = false;
            const auto endOfJob = [&] {
                if (id > 0 && named && ours && incoming) jobs << id;
                id = 0;
                named = ours = incoming = false;
            };
            for (ipp_attribute_t* attr = f.ippFirstAttribute(response); attr; attr = f.ippNextAttribute(response)) {
                const char* name = f.ippGetName(attr);
                if (!name) {  // the separator between two jobs
                    endOfJob();
                    continue;
                }
                const QByteArray key(name);
                const char* text = f.ippGetString(attr, 0, nullptr);
                if (key == "job-id") id = f.ippGetInteger(attr, 0);
                if (key == "job-name") named = text && title == text;
                if (key == "job-originating-user-name") ours = text && user && qstrcmp(text, user) == 0;
                if (key == "job-state-reasons") {
                    for (int i = 0; i < f.ippGetCount(attr); ++i) {
                        const char* reason = f.ippGetString(attr, i, nullptr);
                        if (reason && qstrcmp(reason, "job-incoming") == 0) incoming = true;
                    }
                }
            }
            endOfJob();
            f.ippDelete(response);
            return jobs;
        }
        if (response) f.ippDelete(response);
        if (!connectionLost(status) || Clock::now() + kWithdrawRetry > until) return std::nullopt;
        std::this_thread::sleep_for(kWithdrawRetry);
    }
}

// The path of a queue's address, which libcups names with a request.
QByteArray resourceOf(const cups_library::Functions& f, const cups_dest_t& dest) {
    const QString path = QUrl(destOption(f, dest, "printer-uri-supported")).path();
    return path.isEmpty() ? QByteArrayLiteral("/") : path.toUtf8();
}

}  // namespace

int submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
              const JobOptions& jobOptions, const std::atomic<bool>* cancel) {
    Watch watch{cancel, Clock::now() + printSystemTimeLimit(), false};
    const auto cancelledWithNoJob = [] { throw CancelledWait(QStringLiteral("印刷を中止しました")); };
    if (watch.cancelled()) cancelledWithNoJob();
    const cups_library::Functions& f = cupsFunctions();
    const auto kept = recentDestination().take(f, queue);
    const Destination destination = kept ? Destination(f, kept->first, kept->second) : Destination(f, queue);
    if (!destination.dest()) failPrint(QStringLiteral("%1: %2").arg(queue, reasonOr(f, QStringLiteral("見つかりません"))));
    if (!destination.info()) {
        failPrint(QStringLiteral("プリンタ %1 の情報を読めません: %2")
                      .arg(queue, reasonOr(f, QStringLiteral("印刷システムが答えませんでした"))));
    }

    // The paper goes with the job, or the print system would use the
    // queue's default paper and fit the page onto it; the sheet is drawn
    // for the chosen paper's printable area and must not be rescaled.
    Options options(f);
    // A borderless paper by its size and zero margins: its size name is
    // the same as the size's with margins.
    if (const QString mediaCol = mediaColOption(jobOptions.paper); !mediaCol.isEmpty()) {
        options.add("media-col", mediaCol.toUtf8());
    } else {
        options.add("media", mediaOption(jobOptions.paper).toUtf8());
    }
    options.add("print-scaling", "none");
    // Without them the queue's defaults apply, which an office may have set
    // to monochrome: colour samples would come out grey.
    if (!jobOptions.colorMode.isEmpty()) options.add("print-color-mode", jobOptions.colorMode.toUtf8());
    if (!jobOptions.quality.isEmpty()) {
        const QByteArray value = jobOptions.quality == QLatin1String("draft")  ? QByteArray::number(IPP_QUALITY_DRAFT)
                                 : jobOptions.quality == QLatin1String("high") ? QByteArray::number(IPP_QUALITY_HIGH)
                                                                                : QByteArray::number(IPP_QUALITY_NORMAL);
        options.add("print-quality", value);
    }
    if (watch.cancelled()) cancelledWithNoJob();

    const int limitSeconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(printSystemTimeLimit()).count());
    // What is known when libcups gives no reason: the print system was
    // silent for the whole limit, or it closed the connection.
    const auto silentOrClosed = [&] {
        return watch.late() ? QStringLiteral("印刷システムが %1 秒以内に応答しませんでした").arg(limitSeconds)
                            : QStringLiteral("印刷システムが接続を閉じました");
    };

    // The job's requests go over a connection of its own, whose waits end
    // at the time limit and, once the job exists, at a cancel.
    const JobConnection connection(f, watch);
    if (!connection.http()) {
        failPrint(QStringLiteral("印刷システムに接続できません: %1")
                      .arg(reasonOr(f, watch.late() ? silentOrClosed() : QStringLiteral("接続が拒まれました"))));
    }
    const QByteArray jobTitle = title.toUtf8();
    // A cancel or a stop request ends the wait for the job too: a job made
    // by then is found below and withdrawn.
    watch.heedCancel = true;
    int jobId = 0;
    const ipp_status_t created = f.createDestJob(connection.http(), destination.dest(), destination.info(), &jobId,
                                                 jobTitle.constData(), options.count(), options.options());
    if (!succeeded(created) || jobId <= 0) {
        const QString reason = reasonOr(f, silentOrClosed());
        const bool cancelled = watch.cancelled();
        // Refused by the print system: no job was made.
        if (!connectionLost(created) && !watch.late() && !cancelled) failPrint(reason);
        // The request may have reached the print system and made the job
        // whose answer was lost: it would wait, held and empty, for a
        // document for a quarter of an hour. Its number is unknown; the
        // jobs of ours with this title that wait for their first document
        // are withdrawn.
        const Clock::time_point until = Clock::now() + kWithdrawTime;
        const QString what = cancelled ? QStringLiteral("印刷を中止しました") : reason;
        const auto incoming = incomingJobs(f, *destination.dest(), jobTitle, until);
        if (!incoming) failPrint(QStringLiteral("%1。ジョブが作られたかどうか確かめられませんでした").arg(what));
        QString said = what;
        bool left = false;
        for (const int made : *incoming) {
            // A job that waited for its document and has ended printed nothing.
            if (withdrawJob(f, destination.dest(), made, until) != Withdrawal::Failed) {
                said += QStringLiteral("。ジョブ %1 は取り消しました").arg(made);
            } else {
                said += QStringLiteral("。") + notWithdrawnText(Withdrawal::Failed, made);
                left = true;
            }
        }
        if (cancelled && !left) throw CancelledWait(QStringLiteral("印刷を中止しました"));
        failPrint(said);
    }

    // From here on every end but the print system's confirmation of the
    // whole document withdraws the job, so that it does not wait for a
    // document that never comes (the print system would hold it, empty,
    // for a quarter of an hour) nor print after a cancel. The withdrawal
    // has its own time, after the limit; a print system that went away
    // (a restart, a crash) brings its jobs back with it and is asked again
    // while that time lasts.
    const auto withdraw = [&] { return withdrawJob(f, destination.dest(), jobId, Clock::now() + kWithdrawTime); };
    const auto withdrawAndFail = [&](const QString& what) {
        const Withdrawal withdrawal = withdraw();
        failPrint(withdrawal == Withdrawal::Gone ? QStringLiteral("%1。ジョブ %2 は取り消しました").arg(what).arg(jobId)
                                                 : QStringLiteral("%1。%2").arg(what, notWithdrawnText(withdrawal, jobId)));
    };
    const auto withdrawCancelled = [&] {
        const Withdrawal withdrawal = withdraw();
        if (withdrawal == Withdrawal::Gone) throw CancelledWait(QStringLiteral("印刷を中止しました"));
        failPrint(QStringLiteral("印刷を中止しましたが、%1").arg(notWithdrawnText(withdrawal, jobId)));
    };
    // A request that ended without the print system's answer: cancelled,
    // out of time, or its connection broken.
    const auto unanswered = [&](const QString& libraryReason) {
        if (watch.cancelled()) withdrawCancelled();
        if (watch.late()) withdrawAndFail(silentOrClosed());
        const QString lost = QStringLiteral("送信の途中で印刷システムとの接続が切れました");
        withdrawAndFail(libraryReason.isEmpty() ? lost : QStringLiteral("%1 (%2)").arg(lost, libraryReason));
    };
    if (watch.cancelled()) withdrawCancelled();

    if (f.startDestDocument(connection.http(), destination.dest(), destination.info(), jobId, jobTitle.constData(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        // Refused by the print system, or no answer at all.
        if (!connectionLost(f.lastError()) && !succeeded(f.lastError())) withdrawAndFail(lastCupsError(f));
        unanswered(reasonOr(f, {}));
    }
    if (afterJobCreated()) afterJobCreated()(jobId);
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += kChunk) {
        if (watch.cancelled()) withdrawCancelled();
        const size_t length = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
        const http_status_t written = f.writeRequestData(connection.http(), pdf.constData() + at, length);
        if (written == HTTP_STATUS_CONTINUE) continue;
        // An early answer (the print system refused the document), or a
        // connection that broke, timed out or was given up.
        if (written != HTTP_STATUS_ERROR && !succeeded(f.lastError())) withdrawAndFail(lastCupsError(f));
        unanswered(reasonOr(f, {}));
    }
    // The document counts as handed on only when the print system answers
    // this request, and with success. (libcups's cupsFinishDestDocument
    // returns the status of the request before when no answer comes.)
    ipp_t* response = f.getResponse(connection.http(), resourceOf(f, *destination.dest()).constData());
    if (!response) {
        // An answer of HTTP's own (a refusal before the document was read)
        // sets its reason; a broken connection sets none.
        if (!succeeded(f.lastError()) && !connectionLost(f.lastError())) withdrawAndFail(lastCupsError(f));
        unanswered(reasonOr(f, {}));
    }
    const ipp_status_t status = f.ippGetStatusCode(response);
    f.ippDelete(response);
    if (!succeeded(status)) withdrawAndFail(reasonOr(f, QStringLiteral("印刷システムが文書を受け付けませんでした")));
    // A cancel that came while the last of the document went out: the job
    // is still the print system's to drop.
    if (watch.cancelled()) withdrawCancelled();
    return jobId;
}

std::optional<QString> unreachableReason() {
    const char* why = nullptr;
    const cups_library::Functions* f = cups_library::load(&why);
    if (!f) return QString::fromLocal8Bit(why ? why : "libcups.so.2");
    http_t* http = f->httpConnect2(f->server(), f->ippPort(), nullptr, AF_UNSPEC, f->encryption(), 1,
                                   5000, nullptr);
    // A failed connection leaves the system's reason as the last error.
    if (!http) return QStringLiteral("%1: %2").arg(QString::fromUtf8(f->server()), lastCupsError(*f));
    f->httpClose(http);
    return std::nullopt;
}

std::optional<QString> noDefaultReason() {
    const char* why = nullptr;
    const cups_library::Functions* f = cups_library::load(&why);
    // The words go into an English line: the library's own (they name the
    // setting at fault), not the program's Japanese for them, nor words the
    // system put into the user's language.
    const auto english = [](const QString& words) {
        const QString trimmed = words.trimmed();
        return trimmed.isEmpty() || isJapanese(trimmed) ? QStringLiteral("none is set") : trimmed;
    };
    if (!f) return english(QString::fromLocal8Bit(why ? why : "libcups.so.2"));
    cups_dest_t* dest = f->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return english(QString::fromUtf8(f->lastErrorString()));
    f->freeDests(1, dest);
    return std::nullopt;
}

void setAfterJobCreatedHook(std::function<void(int jobId)> hook) {
    afterJobCreated() = std::move(hook);
}

const cups_library::Functions& cupsFunctions() {
    const char* why = nullptr;
    const cups_library::Functions* functions = cups_library::load(&why);
    if (!functions) {
        throw PrinterError(QStringLiteral("印刷システムのライブラリを読み込めません: %1")
                               .arg(QString::fromLocal8Bit(why ? why : "libcups.so.2")));
    }
    return *functions;
}

QString lastCupsError(const cups_library::Functions& f) {
    return printSystemReason(static_cast<int>(f.lastError()), QString::fromUtf8(f.lastErrorString()));
}

cups_dest_t* copyDestination(const cups_library::Functions& f, const QString& name, bool* network) {
    cups_dest_t* found = networkPrinters().copyOf(f, name);
    if (network) *network = found != nullptr;
    if (found) return found;
    const QByteArray bytes = name.toUtf8();
    const qsizetype slash = bytes.indexOf('/');
    const QByteArray base = slash >= 0 ? bytes.left(slash) : bytes;
    const QByteArray instance = slash >= 0 ? bytes.mid(slash + 1) : QByteArray();
    return f.getNamedDest(CUPS_HTTP_DEFAULT, base.constData(), instance.isEmpty() ? nullptr : instance.constData());
}

}  // namespace vex::print_queue
