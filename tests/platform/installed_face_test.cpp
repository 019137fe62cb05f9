#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/fonts.h"

namespace vex {
namespace {

// Faces this machine has, whatever its fonts are.
QString anInstalledFace() {
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.constFirst();
}

TEST(InstalledFace, AnInstalledFaceIsItself) {
    const QString face = anInstalledFace();
    ASSERT_FALSE(face.isEmpty());
    EXPECT_EQ(installedFace(face), face);
}

TEST(InstalledFace, AMissingFaceIsItsFirstInstalledSubstitute) {
    const QString face = anInstalledFace();
    ASSERT_FALSE(face.isEmpty());
    QFont::insertSubstitutions(QStringLiteral("Vexmira Missing Face"),
                               {QStringLiteral("Vexmira Also Missing"), face});
    EXPECT_EQ(installedFace(QStringLiteral("Vexmira Missing Face")), face);
    // Asked again (the answer is kept), the same.
    EXPECT_EQ(installedFace(QStringLiteral("Vexmira Missing Face")), face);
}

TEST(InstalledFace, AMissingFaceWithoutAnInstalledSubstituteStaysAsAsked) {
    QFont::insertSubstitution(QStringLiteral("Vexmira Lone Face"),
                              QStringLiteral("Vexmira Nowhere"));
    EXPECT_EQ(installedFace(QStringLiteral("Vexmira Lone Face")),
              QStringLiteral("Vexmira Lone Face"));
    EXPECT_EQ(installedFace(QStringLiteral("Vexmira Unknown")), QStringLiteral("Vexmira Unknown"));
}

// The Windows faces the sheets ask for draw with the IPA faces, Latin
// letters included (asked for by their own name, Qt would take the Latin
// letters from whatever face fontconfig ranks first for Latin).
TEST(InstalledFace, TheSheetFacesAreTheIpaFaces) {
    installFontSubstitutions();
    const QStringList families = QFontDatabase::families();
    const bool ipa = families.contains(QStringLiteral("IPAGothic")) ||
                     families.contains(QStringLiteral("IPAゴシック"));
    if (!ipa) GTEST_SKIP() << "the IPA Gothic fonts are not installed";
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS Gothic"}) {
        const QFont font(installedFace(QString::fromUtf8(face)));
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("IPA")))
            << face << " draws with " << QFontInfo(font).family().toStdString();
    }
}

}  // namespace
}  // namespace vex
