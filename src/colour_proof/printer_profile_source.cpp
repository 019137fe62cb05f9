#include "colour_proof/printer_profile_source.h"

#include <QFileInfo>

#include "colour_proof/colord_profile.h"

namespace vex {

QString genericCmykProfileFile() { return QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc"); }

QString genericCmykProfileName() { return QStringLiteral("汎用 CMYK（シミュレーション）"); }

QString originText(ProfileOrigin origin) {
    switch (origin) {
        case ProfileOrigin::Colord: return QStringLiteral("colord に登録されたプリンタのプロファイル");
        case ProfileOrigin::UserFile: return QStringLiteral("このプリンタに選んだファイル");
        case ProfileOrigin::Generic: return QStringLiteral("Ghostscript の汎用プロファイル（プリンタのものではありません）");
    }
    return {};
}

std::vector<ProfileCandidate> printerOwnProfiles(const PrinterProfileQuery& query) {
    std::vector<ProfileCandidate> candidates;
    if (!query.queue.isEmpty()) {
        if (const std::optional<QString> file = colordPrinterProfile(
                query.queue, colordQualifiers(query.colorMode, query.mediaType, query.resolution), query.colordBus)) {
            candidates.push_back({*file, QFileInfo(*file).fileName(), ProfileOrigin::Colord});
        }
    }
    if (!query.userFile.isEmpty()) {
        candidates.push_back({query.userFile, QFileInfo(query.userFile).fileName(), ProfileOrigin::UserFile});
    }
    return candidates;
}

std::vector<ProfileCandidate> printerProfileCandidates(const PrinterProfileQuery& query) {
    std::vector<ProfileCandidate> candidates = printerOwnProfiles(query);
    candidates.push_back({genericCmykProfileFile(), genericCmykProfileName(), ProfileOrigin::Generic});
    return candidates;
}

}  // namespace vex
