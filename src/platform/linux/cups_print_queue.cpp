// The print queue over libcups: the queue list and defaults from the
// destinations' IPP attributes; jobs created on the destination and their
// PDF streamed from memory, so that nothing is written to disk on the way.
// libcups is loaded when first needed (cups_library.h).
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/linux/cups_library.h"
#include "platform/print_queue.h"

namespace vex::print_queue {

namespace {

std::function<void(int)>& afterJobCreated() {
    static std::function<void(int)> hook;
    return hook;
}

// The library, or the print system's error when it cannot be loaded.
const cups_library::Functions& cups() {
    const char* why = nullptr;
    const cups_library::Functions* functions = cups_library::load(&why);
    if (!functions) {
        throw PrinterError(QStringLiteral("印刷システムのライブラリを読み込めません: %1")
                               .arg(QString::fromLocal8Bit(why ? why : "libcups.so.2")));
    }
    return *functions;
}

QString lastCupsError(const cups_library::Functions& f) { return QString::fromUtf8(f.lastErrorString()); }

[[noreturn]] void failPrint(const QString& reason) {
    throw PrinterError(QStringLiteral("印刷できませんでした: %1").arg(reason));
}

// One destination with its facts, released at the end of the scope.
class Destination {
  public:
    Destination(const cups_library::Functions& f, const QString& queue) : f_(f) {
        const QByteArray name = queue.toUtf8();
        dest_ = f_.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        if (dest_) info_ = f_.copyDestInfo(CUPS_HTTP_DEFAULT, dest_);
    }
    ~Destination() {
        if (info_) f_.freeDestInfo(info_);
        if (dest_) f_.freeDests(1, dest_);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest() const { return dest_; }
    cups_dinfo_t* info() const { return info_; }

  private:
    const cups_library::Functions& f_;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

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

// A destination's name as Qt's print support names it: "queue" or
// "queue/instance".
QString destinationName(const cups_dest_t& dest) {
    QString name = QString::fromLocal8Bit(dest.name);
    if (dest.instance) name += QLatin1Char('/') + QString::fromLocal8Bit(dest.instance);
    return name;
}

}  // namespace

Queues queues() {
    Queues result;
    const cups_library::Functions* f = cups_library::load();
    if (!f) return result;  // no print system: no queues, as Qt would list
    cups_dest_t* dests = nullptr;
    const int count = f->getDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        const QString name = destinationName(dests[i]);
        result.names << name;
        if (dests[i].is_default) result.defaultName = name;
    }
    f->freeDests(count, dests);
    return result;
}

Resolution defaultResolution(const QString& queue) {
    Resolution result;
    const cups_library::Functions* f = cups_library::load();
    if (!f) return result;
    // Only the one attribute is asked for: the destination's whole
    // description (every paper with its margins) is many times larger and
    // would be read at every start-up.
    ipp_t* request = f->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/printers/") + QUrl::toPercentEncoding(queue);
    f->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    const char* const wanted[] = {"printer-resolution-default"};
    f->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                     wanted);
    ipp_t* response = f->doRequest(CUPS_HTTP_DEFAULT, request, "/");  // frees the request
    if (!response) return result;
    ipp_attribute_t* attr = f->ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION);
    if (attr) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = f->ippGetResolution(attr, 0, &yres, &units);
        result = resolutionPerInch(xres, yres, units == IPP_RES_PER_CM);
    }
    f->ippDelete(response);
    return result;
}

int submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
              const JobPaper& paper) {
    const cups_library::Functions& f = cups();
    const Destination destination(f, queue);
    if (!destination.dest()) failPrint(QStringLiteral("%1: %2").arg(queue, lastCupsError(f)));

    // The paper goes with the job, or the print system would use the
    // queue's default paper and fit the page onto it; the sheet is drawn
    // for the chosen paper's printable area and must not be rescaled.
    Options options(f);
    options.add("media", mediaOption(paper).toUtf8());
    options.add("print-scaling", "none");

    const QByteArray jobTitle = title.toUtf8();
    int jobId = 0;
    if (!succeeded(f.createDestJob(CUPS_HTTP_DEFAULT, destination.dest(), destination.info(), &jobId,
                                   jobTitle.constData(), options.count(), options.options())) ||
        jobId <= 0) {
        failPrint(lastCupsError(f));
    }

    // From here on a failure must not leave the created job waiting for a
    // document that never comes.
    auto cancelAndFail = [&](const QString& reason) {
        f.cancelDestJob(CUPS_HTTP_DEFAULT, destination.dest(), jobId);
        failPrint(reason);
    };
    if (afterJobCreated()) afterJobCreated()(jobId);

    if (f.startDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info(), jobId,
                            jobTitle.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                            1) != HTTP_STATUS_CONTINUE) {
        cancelAndFail(lastCupsError(f));
    }
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += kChunk) {
        const size_t length = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
        if (f.writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, length) !=
            HTTP_STATUS_CONTINUE) {
            const QString reason = lastCupsError(f);
            // The request is still open; finishing it reads the answer.
            f.finishDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info());
            cancelAndFail(reason);
        }
    }
    if (!succeeded(f.finishDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info()))) {
        cancelAndFail(lastCupsError(f));
    }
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

void setAfterJobCreatedHook(std::function<void(int jobId)> hook) {
    afterJobCreated() = std::move(hook);
}

}  // namespace vex::print_queue
