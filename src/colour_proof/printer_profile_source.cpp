/*
 * Finds a printer's ICC profile by trying sources in order: colord, the profiles the printer
 * reports, the user's file, then the generic CMYK file. profileQueryFor collects what the printer
 * object knows, findPrinterOwnProfile walks the first three sources, and findPrinterProfile adds
 * the fallback. Trouble with a reported profile becomes a line in skipped and the search goes on,
 * while a file from another source that fails to load ends it with an exception.
 */
#include "colour_proof/printer_profile_source.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <exception>

#include "colour_proof/colord_profile.h"
#include "colour_proof/icc_profile.h"
#include "platform/error_report.h"
#include "platform/printer.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

// The longest name of a printer's profile shown; a printer may give any.
constexpr qsizetype kMaxShownName = 80;

// The profile's name as the printer gives it, else its file's name, at
// most kMaxShownName characters; not yet made safe to show.
QString reportedName(const ReportedPrinterProfile& reported) {
    QString name = reported.name.trimmed();
    if (name.isEmpty()) name = QUrl(reported.address).fileName();
    if (name.isEmpty()) name = QStringLiteral("名前のないプロファイル");
    // A name of 100 characters keeps its first 80 and gains the ellipsis, 81 in all.
    if (name.size() > kMaxShownName) name = name.left(kMaxShownName) + QStringLiteral("…");
    return name;
}

// The first profile the printer names that can be fetched and used.
std::optional<PrinterProfile> printersProfile(const PrinterProfileQuery& query, QStringList& skipped) {
    if (!query.reportedProfiles) return std::nullopt;
    std::vector<ReportedPrinterProfile> reported;
    try {
        reported = query.reportedProfiles();
    } catch (...) {
        // A failed question leaves one line and no profile, so the caller can still turn to the
        // user's file.
        skipped << QStringLiteral("プリンタにプロファイルを問い合わせられません: %1")
                       .arg(exceptionMessage(std::current_exception()));
        return std::nullopt;
    }
    for (const ReportedPrinterProfile& one : reported) {
        // Shown as data where it names the profile in use; in the lines of
        // the profiles passed over, messages written out once by whoever
        // shows them.
        const QString name = reportedName(one);
        try {
            // Thrown inside the try so that a report that cannot be fetched ends in the same
            // skipped line as a failed fetch or an unusable profile.
            if (!one.fetch) throw Error(QStringLiteral("取り寄せられません"));
            const IccProfile profile = checkPrinterProfile(one.fetch(), QStringLiteral("「%1」").arg(inMessage(name)));
            // The first profile that passes ends the loop, so later ones are not fetched; the
            // reasons noted for earlier ones stay in skipped.
            return PrinterProfile{profile.bytes, shownText(name), profile.description, one.address,
                                  ProfileOrigin::Printer, {}};
        } catch (...) {
            skipped << QStringLiteral("プリンタのプロファイル「%1」（%2）を使いません: %3")
                           .arg(inMessage(name), inMessage(one.address), exceptionMessage(std::current_exception()));
        }
    }
    return std::nullopt;
}

}  // namespace

// mediaType, userFile, userFileProblem and colordBus keep their defaults here, so a caller that
// wants the user's file considered has to fill it in afterwards.
PrinterProfileQuery profileQueryFor(const Printer& printer) {
    PrinterProfileQuery query;
    query.queue = printer.PrinterName();
    query.colorMode = printer.colorMode();
    query.resolution = printer.GetDeviceCaps(DeviceCap::LogPixelsX);
    query.reportedProfiles = printer.reportedProfilesQuestion();
    return query;
}

PrinterProfile printerProfileFromFile(const QString& file, const QString& name, ProfileOrigin origin) {
    IccProfile profile = loadPrinterProfile(file);
    return PrinterProfile{std::move(profile.bytes), name, profile.description, file, origin, {}};
}

QString genericCmykProfileFile() { return QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc"); }

QString genericCmykProfileName() { return QStringLiteral("汎用 CMYK（シミュレーション）"); }

QString originText(ProfileOrigin origin) {
    switch (origin) {
        case ProfileOrigin::Colord: return QStringLiteral("colord に登録されたプリンタのプロファイル");
        case ProfileOrigin::Printer: return QStringLiteral("プリンタ自身が示したプロファイル");
        case ProfileOrigin::UserFile: return QStringLiteral("このプリンタに選んだファイル");
        case ProfileOrigin::Generic: return QStringLiteral("Ghostscript の汎用プロファイル（プリンタのものではありません）");
    }
    return {};
}

std::optional<PrinterProfile> findPrinterOwnProfile(const PrinterProfileQuery& query, QStringList& skipped) {
    if (!query.queue.isEmpty()) {
        if (const std::optional<QString> file = colordPrinterProfile(
                query.queue, colordQualifiers(query.colorMode, query.mediaType, query.resolution), query.colordBus)) {
            // A failure to load throws from here, past the printer's reports and the user's file.
            return printerProfileFromFile(*file, shownText(QFileInfo(*file).fileName()), ProfileOrigin::Colord);
        }
    }
    if (std::optional<PrinterProfile> own = printersProfile(query, skipped)) return own;
    if (!query.userFile.isEmpty()) {
        return printerProfileFromFile(query.userFile, shownText(QFileInfo(query.userFile).fileName()), ProfileOrigin::UserFile);
    }
    // Reached only when no earlier source gave a profile and userFile is empty.
    if (!query.userFileProblem.isEmpty()) skipped << query.userFileProblem;
    return std::nullopt;
}

PrinterProfile findPrinterProfile(const PrinterProfileQuery& query) {
    QStringList skipped;
    std::optional<PrinterProfile> found = findPrinterOwnProfile(query, skipped);
    if (!found) found = printerProfileFromFile(genericCmykProfileFile(), genericCmykProfileName(), ProfileOrigin::Generic);
    // Set last, because each profile is built with an empty list; the reasons thus reach the
    // caller with the generic profile too.
    found->skipped = skipped;
    return *found;
}

}  // namespace vex
