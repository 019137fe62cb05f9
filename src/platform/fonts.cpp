#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <mutex>
#include <optional>

namespace vex {

void installFontSubstitutions() {
    // The IPA faces by both names fontconfig gives them: the ASCII one and
    // the Japanese one ("IPA Pゴシック" with a space).
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                             QStringLiteral("Noto Sans Mono CJK JP"),
                             QStringLiteral("DejaVu Sans Mono")};
    const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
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
    // fontconfig gives a face several names (IPAPGothic and "IPA Pゴシック")
    // and Qt lists it under the one that suits the locale, the others
    // being aliases: a name counts as installed when Qt resolves it, and
    // the answer is the listed name it resolves to, whatever the locale.
    auto installed = [](const QString& name) -> std::optional<QString> {
        if (!QFontDatabase::hasFamily(name)) return std::nullopt;
        QFont font(name);
        font.setStyleStrategy(QFont::NoFontMerging);
        return QFontInfo(font).family();
    };
    QString answer = face;
    if (const std::optional<QString> itself = installed(face)) {
        answer = *itself;
    } else {
        for (const QString& substitute : QFont::substitutes(face)) {
            if (const std::optional<QString> family = installed(substitute)) {
                answer = *family;
                break;
            }
        }
    }
    answers.insert(face, answer);
    return answer;
}

bool hasJapaneseFace() {
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

QString noJapaneseFaceMessage() {
    return QStringLiteral(
        "No Japanese font is available, so Vexmira cannot draw its texts. Install a Japanese "
        "font such as IPAPGothic (fonts-ipafont-gothic) or check the font configuration.");
}

}  // namespace vex
