/*
 * Decides whether what a printer reports can be used for printing. checkedFacts tests the
 * resolution first and throws on a fault there, then puts each paper row through paperFault,
 * keeping the good rows and collecting the fault texts of the others. Those texts are reported
 * only when no row is left; otherwise the bad rows are dropped without a word.
 */
#include "printing/printer_facts_check.h"

#include <QStringList>

#include "platform/error.h"

namespace vex::printer_facts {

namespace {

QString paperName(const MediaSize& row) {
    const QString name = paper_catalogue::shownName(row.media);
    return name.isEmpty() ? QStringLiteral("（名前なし）") : name;
}

bool sideUsable(int side) { return side > 0 && side <= kMaxPaperSide; }

}  // namespace

std::optional<QString> paperFault(const MediaSize& row) {
    const QString name = paperName(row);
    if (!sideUsable(row.width) || !sideUsable(row.length)) {
        return QStringLiteral("用紙 %1 の大きさ %2x%3（1/100 mm）は使えません（10 m まで）")
            .arg(name)
            .arg(row.width)
            .arg(row.length);
    }
    if (row.left < 0 || row.right < 0 || row.top < 0 || row.bottom < 0) {
        return QStringLiteral("用紙 %1 の余白が負の値です").arg(name);
    }
    // In 64 bits: two margins of a printer that reports nonsense may add
    // up past an int.
    const qint64 across = qint64(row.width) - row.left - row.right;
    const qint64 down = qint64(row.length) - row.top - row.bottom;
    // A paper 21000 wide with margins of 10500 and 10450 leaves 50, under kMinPrintable, and is
    // refused; margins that overlap give a negative number and fail the same test.
    if (across < kMinPrintable || down < kMinPrintable) {
        return QStringLiteral("用紙 %1 の余白が用紙より大きく、印刷できる範囲がありません").arg(name);
    }
    return std::nullopt;
}

std::optional<QString> resolutionFault(const print_queue::Resolution& resolution) {
    // Only both axes at zero count as not stated; {0, 600} goes on and is refused.
    if (resolution.x == 0 && resolution.y == 0) return std::nullopt;
    const auto usable = [](int dpi) { return dpi >= kMinDpi && dpi <= kMaxDpi; };
    if (usable(resolution.x) && usable(resolution.y)) return std::nullopt;
    return QStringLiteral("解像度 %1x%2 dpi は使えません（%3～%4 dpi）")
        .arg(resolution.x)
        .arg(resolution.y)
        .arg(kMinDpi)
        .arg(kMaxDpi);
}

print_queue::Facts checkedFacts(const QString& printer, print_queue::Facts facts) {
    if (const std::optional<QString> fault = resolutionFault(facts.resolution)) {
        throw PrinterError(QStringLiteral("プリンタ %1 の%2").arg(printer, *fault));
    }
    QList<MediaSize> usable;
    QStringList faults;
    for (const MediaSize& row : facts.media) {
        if (const std::optional<QString> fault = paperFault(row)) {
            if (!faults.contains(*fault)) faults << *fault;
        } else {
            usable.append(row);
        }
    }
    if (usable.isEmpty()) {
        // Each refused row leaves its text in faults, so an empty list here means the printer gave
        // no rows at all.
        if (faults.isEmpty()) throw PrinterError(QStringLiteral("プリンタ %1 が用紙を知らせません").arg(printer));
        constexpr qsizetype kFaultsNamed = 3;
        QString named = faults.mid(0, kFaultsNamed).join(QStringLiteral("、"));
        // Five distinct faults show three texts and then a count of 2.
        if (faults.size() > kFaultsNamed) named += QStringLiteral("、ほか %1 件").arg(faults.size() - kFaultsNamed);
        throw PrinterError(QStringLiteral("プリンタ %1 の用紙はどれも使えません: %2").arg(printer, named));
    }
    facts.media = std::move(usable);
    return facts;
}

}  // namespace vex::printer_facts
