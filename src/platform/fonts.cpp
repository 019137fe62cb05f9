#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <mutex>
#include <optional>

namespace vex {

void installFontSubstitutions() {
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                             QStringLiteral("Noto Sans Mono CJK JP"),
                             QStringLiteral("DejaVu Sans Mono")};
    const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック"),
                              QStringLiteral("Noto Sans CJK JP"), QStringLiteral("DejaVu Sans")};
    for (const QString& face : {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                QStringLiteral("ＭＳゴシック")}) {
        QFont::insertSubstitutions(face, gothic);
    }
    for (const QString& face : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                QStringLiteral("ＭＳＰゴシック")}) {
        QFont::insertSubstitutions(face, pgothic);
    }
}

QString installedFace(const QString& face) {
    // Asked for every font a canvas makes: the answers are kept.
    static std::mutex mutex;
    static QHash<QString, QString> answers;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto known = answers.constFind(face); known != answers.constEnd()) return *known;
    // The installed family's own spelling: Qt keeps substitutes in lower case.
    const QStringList installed = QFontDatabase::families();
    auto find = [&installed](const QString& name) -> std::optional<QString> {
        for (const QString& family : installed)
            if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
        return std::nullopt;
    };
    QString answer = face;
    if (!find(face)) {
        for (const QString& substitute : QFont::substitutes(face)) {
            if (const std::optional<QString> family = find(substitute)) {
                answer = *family;
                break;
            }
        }
    }
    answers.insert(face, answer);
    return answer;
}

}  // namespace vex
