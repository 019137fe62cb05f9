// The print queue over libcups: defaults from the destination's IPP
// attributes, jobs submitted as PDF files.
#include <cups/cups.h>

#include "platform/error.h"
#include "platform/print_queue.h"

namespace vex::print_queue {

Resolution defaultResolution(const QString& queue) {
    Resolution result;
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) return result;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        ipp_attribute_t* attr =
            cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        if (attr && ippGetValueTag(attr) == IPP_TAG_RESOLUTION) {
            int yres = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            int xres = ippGetResolution(attr, 0, &yres, &units);
            if (units == IPP_RES_PER_CM) {
                xres = static_cast<int>(xres * 2.54 + 0.5);
                yres = static_cast<int>(yres * 2.54 + 0.5);
            }
            result = {xres, yres};
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return result;
}

int submitPdf(const QString& queue, const QString& pdfFile, const QString& title) {
    const QByteArray name = queue.toUtf8();
    const QByteArray file = pdfFile.toLocal8Bit();
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t* options = nullptr;
    int count = cupsAddOption("document-format", "application/pdf", 0, &options);
    const int job = cupsPrintFile(name.constData(), file.constData(), jobTitle.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) {
        throw PrinterError(QStringLiteral("印刷できませんでした: %1")
                               .arg(QString::fromUtf8(cupsLastErrorString())));
    }
    return job;
}

}  // namespace vex::print_queue
