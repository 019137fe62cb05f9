// Paper names the print system knows and the program does not: a queue's
// driver keys and older IPP names, through libcups's media table.
#include <QByteArray>

#include "printing/cups/cups_library.h"
#include "printing/print_queue.h"

namespace vex::print_queue {

std::optional<MediaSize> standardSize(const QString& name) {
    // Only the library's own table is asked; no print system is reached.
    const cups_library::Functions* f = cups_library::load();
    if (!f || name.trimmed().isEmpty()) return std::nullopt;
    const QByteArray key = name.trimmed().toUtf8();
    const pwg_media_t* media = f->pwgMediaForPPD(key.constData());
    if (!media) media = f->pwgMediaForLegacy(key.constData());
    if (!media || media->width <= 0 || media->length <= 0) return std::nullopt;
    MediaSize size;
    size.media = media->pwg ? QString::fromUtf8(media->pwg) : QString();
    size.width = media->width;
    size.length = media->length;
    return size;
}

}  // namespace vex::print_queue
