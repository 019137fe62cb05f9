#include "colour_proof/printer_profile_source.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/shown_text.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

// A printer's words reach the lines of the profiles it passed over as the
// printer gave them, but for line feeds: written out once where the lines
// are shown, never twice, and never making a line of their own.
TEST(PrinterOwnProfile, APrintersWordsAreWrittenOutOnceAndMakeNoLineOfTheirOwn) {
    PrinterProfileQuery query;
    query.reportedProfiles = [] {
        std::vector<ReportedPrinterProfile> named;
        named.push_back({QStringLiteral("esc\x1b[31m\nvexmira: 完了しました"), QStringLiteral("http://printer/a\nb.icc"),
                         []() -> QByteArray { throw Error(QStringLiteral("取り寄せられません")); }});
        named.push_back({QStringLiteral("office\x1b"), QStringLiteral("http://printer/office.icc"),
                         [] { return test::sRgbPrinterProfileBytes(); }});
        return named;
    };
    QStringList skipped;
    const std::optional<PrinterProfile> found = findPrinterOwnProfile(query, skipped);
    ASSERT_TRUE(found);
    // The profile in use is named as data, written out.
    EXPECT_EQ(found->name, QStringLiteral("office\\e"));
    ASSERT_EQ(skipped.size(), 1);
    const QString shown = shownMessage(skipped.front());
    EXPECT_FALSE(shown.contains(QLatin1Char('\n'))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("「esc\\e[31m␊vexmira: 完了しました」"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("（http://printer/a␊b.icc）"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("\\\\e"))) << "written out twice: " << shown.toStdString();
}

}  // namespace
}  // namespace vex
