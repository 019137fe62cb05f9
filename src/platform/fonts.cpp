#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace vex {

void installFontSubstitutions() {
    const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                             QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("DejaVu Sans Mono")};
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

}  // namespace vex
