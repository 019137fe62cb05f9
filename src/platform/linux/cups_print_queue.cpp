// The print queue over libcups: defaults from the destination's IPP
// attributes; jobs created on the destination and their PDF streamed from
// memory, so that nothing is written to disk on the way.
#include <cups/cups.h>

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/print_queue.h"

namespace vex::print_queue {

namespace {

std::function<void(int)>& afterJobCreated() {
    static std::function<void(int)> hook;
    return hook;
}

QString lastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

[[noreturn]] void failPrint(const QString& reason) {
    throw PrinterError(QStringLiteral("印刷できませんでした: %1").arg(reason));
}

// One destination with its facts, released at the end of the scope.
class Destination {
  public:
    explicit Destination(const QString& queue) {
        const QByteArray name = queue.toUtf8();
        dest_ = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        if (dest_) info_ = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
    }
    ~Destination() {
        if (info_) cupsFreeDestInfo(info_);
        if (dest_) cupsFreeDests(1, dest_);
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    cups_dest_t* dest() const { return dest_; }
    cups_dinfo_t* info() const { return info_; }

  private:
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

// The job's options, freed at the end of the scope.
class Options {
  public:
    void add(const char* name, const QByteArray& value) {
        count_ = cupsAddOption(name, value.constData(), count_, &options_);
    }
    ~Options() { cupsFreeOptions(count_, options_); }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

  private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

bool succeeded(ipp_status_t status) { return status < IPP_STATUS_REDIRECTION_OTHER_SITE; }

}  // namespace

Resolution defaultResolution(const QString& queue) {
    Resolution result;
    const Destination destination(queue);
    if (!destination.dest() || !destination.info()) return result;
    ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, destination.dest(),
                                                destination.info(), "printer-resolution");
    if (attr && ippGetValueTag(attr) == IPP_TAG_RESOLUTION) {
        int yres = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int xres = ippGetResolution(attr, 0, &yres, &units);
        result = resolutionPerInch(xres, yres, units == IPP_RES_PER_CM);
    }
    return result;
}

int submitPdf(const QString& queue, const QByteArray& pdf, const QString& title,
              const JobPaper& paper) {
    const Destination destination(queue);
    if (!destination.dest()) failPrint(QStringLiteral("%1: %2").arg(queue, lastCupsError()));

    // The paper goes with the job, or the print system would use the
    // queue's default paper and fit the page onto it; the sheet is drawn
    // for the chosen paper's printable area and must not be rescaled.
    Options options;
    options.add("media", mediaOption(paper).toUtf8());
    options.add("print-scaling", "none");

    const QByteArray jobTitle = title.toUtf8();
    int jobId = 0;
    if (!succeeded(cupsCreateDestJob(CUPS_HTTP_DEFAULT, destination.dest(), destination.info(),
                                     &jobId, jobTitle.constData(), options.count(),
                                     options.options())) ||
        jobId <= 0) {
        failPrint(lastCupsError());
    }

    // From here on a failure must not leave the created job waiting for a
    // document that never comes.
    auto cancelAndFail = [&](const QString& reason) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, destination.dest(), jobId);
        failPrint(reason);
    };
    if (afterJobCreated()) afterJobCreated()(jobId);

    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info(), jobId,
                              jobTitle.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE) {
        cancelAndFail(lastCupsError());
    }
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += kChunk) {
        const size_t length = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, length) !=
            HTTP_STATUS_CONTINUE) {
            const QString reason = lastCupsError();
            // The request is still open; finishing it reads the answer.
            cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info());
            cancelAndFail(reason);
        }
    }
    if (!succeeded(
            cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destination.dest(), destination.info()))) {
        cancelAndFail(lastCupsError());
    }
    return jobId;
}

std::optional<QString> unreachableReason() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    // A failed connection leaves the system's reason as the last error.
    if (!http) return QStringLiteral("%1: %2").arg(QString::fromUtf8(cupsServer()), lastCupsError());
    httpClose(http);
    return std::nullopt;
}

void setAfterJobCreatedHook(std::function<void(int jobId)> hook) {
    afterJobCreated() = std::move(hook);
}

}  // namespace vex::print_queue
