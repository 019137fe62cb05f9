// Paper names where no CUPS is available: Qt's own table of page sizes,
// whose keys are the names printer drivers give them ("A4", "Letter",
// "EnvC5").
#include <QPageSize>

#include "printing/print_queue.h"

namespace vex::print_queue {

std::optional<MediaSize> standardSize(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return std::nullopt;
    for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (!size.isValid() || size.key().compare(wanted, Qt::CaseInsensitive) != 0) continue;
        // An inch size from its inches, so that Letter is 21590 x 27940.
        const bool inches = size.definitionUnits() == QPageSize::Inch;
        const QSizeF hundredths = inches ? size.definitionSize() * 2540.0 : size.size(QPageSize::Millimeter) * 100.0;
        return MediaSize{QString(), qRound(hundredths.width()), qRound(hundredths.height()), 0, 0, 0, 0};
    }
    return std::nullopt;
}

}  // namespace vex::print_queue
