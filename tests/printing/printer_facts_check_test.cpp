// What a printer says of its papers and resolution is checked before the
// sheet arithmetic sees it: rows that describe no usable paper are
// dropped, and a printer left without one, or with an unusable
// resolution, is the printer's error naming the fault.
#include <gtest/gtest.h>

#include <limits>

#include "platform/error.h"
#include "printing/printer_facts_check.h"
#include "printing/sheet_pixels.h"

namespace vex {
namespace {

// Two margins of this size add up to 4294967294, past what an int holds, so a check that summed
// them as int would overflow instead of finding the fault.
constexpr int kIntMax = std::numeric_limits<int>::max();

// One row of the paper table. The fault is matched as a substring, so a row can pin the paper's
// name together with the reason, or only the words of the reason.
struct PaperCase {
    const char* name;
    MediaSize row;
    const char* fault;  // a part of the fault named, or nullptr for a usable paper
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing case is shown as the raw bytes of the struct.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PaperRows : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperRows, AreCheckedBeforeUse) {
    const PaperCase& c = GetParam();
    const std::optional<QString> fault = printer_facts::paperFault(c.row);
    if (!c.fault) {
        EXPECT_EQ(fault, std::nullopt) << fault.value_or(QString()).toStdString();
        return;
    }
    // Stops the test here when no fault was found, since the next line dereferences the optional.
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->contains(QString::fromUtf8(c.fault))) << fault->toStdString();
}

// Sizes and margins are in hundredths of a millimetre: 21000 is 210 mm, and the margins are 3.4 mm
// at the sides and 6.35 mm at the bottom and top.
const MediaSize kA4{QStringLiteral("iso_a4_210x297mm"), 21000, 29700, 340, 635, 340, 635};

// Keeps A4's key and size, so that a row differs from a usable paper in its margins alone. The
// arguments follow the field order: left, bottom, right, top.
MediaSize a4With(int left, int bottom, int right, int top) {
    return MediaSize{kA4.media, kA4.width, kA4.length, left, bottom, right, top};
}

// Margins fail once they leave nothing to print on: 15000 + 15000 exceeds the width of 21000, and
// 10500 + 10500 equals it, which is refused too. A side may be exactly 1000000 (10 m) long;
// 1000001 is too long.
INSTANTIATE_TEST_SUITE_P(
    Table, PaperRows,
    ::testing::Values(
        PaperCase{"A4WithMargins", kA4, nullptr},
        PaperCase{"Borderless", a4With(0, 0, 0, 0), nullptr},
        PaperCase{"TenMetreRoll", MediaSize{QStringLiteral("roll_max_914x10000mm"), 91400, 1000000, 0, 0, 0, 0}, nullptr},
        PaperCase{"MarginsAcrossWiderThanThePaper", a4With(15000, 635, 15000, 635), "A4 の余白が用紙より大きく"},
        PaperCase{"MarginsDownLongerThanThePaper", a4With(340, 20000, 340, 20000), "A4 の余白が用紙より大きく"},
        PaperCase{"MarginsAsWideAsThePaper", a4With(10500, 635, 10500, 635), "余白が用紙より大きく"},
        PaperCase{"MarginsThatOverflowAnInt", a4With(kIntMax, 0, kIntMax, 0), "余白が用紙より大きく"},
        PaperCase{"NegativeMargin", a4With(-500, 635, 340, 635), "A4 の余白が負の値"},
        PaperCase{"NegativeTopMargin", a4With(340, 635, 340, -1), "余白が負の値"},
        PaperCase{"NegativeBottomMargin", a4With(340, -635, 340, 635), "余白が負の値"},
        PaperCase{"NegativeRightMargin", a4With(340, 635, -1, 635), "余白が負の値"},
        PaperCase{"NoWidth", MediaSize{QStringLiteral("custom_x"), 0, 29700, 0, 0, 0, 0}, "大きさ 0x29700"},
        PaperCase{"NegativeLength", MediaSize{QStringLiteral("custom_x"), 21000, -5, 0, 0, 0, 0}, "custom_x の大きさ"},
        PaperCase{"LongerThanTenMetres", MediaSize{QStringLiteral("custom_x"), 21000, 1000001, 0, 0, 0, 0}, "10 m まで"},
        PaperCase{"HugeWidth", MediaSize{QStringLiteral("custom_x"), kIntMax, 29700, 0, 0, 0, 0}, "10 m まで"}),
    [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

struct ResolutionCase {
    const char* name;
    print_queue::Resolution resolution;
    bool usable;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

class Resolutions : public ::testing::TestWithParam<ResolutionCase> {};

// Zero on both axes means the printer said nothing and passes, but zero on one axis alone is a
// fault. The limits themselves are usable: 72 and 9600 pass, 71 and 9601 do not.
TEST_P(Resolutions, AreWithin72To9600Dpi) {
    const ResolutionCase& c = GetParam();
    const std::optional<QString> fault = printer_facts::resolutionFault(c.resolution);
    EXPECT_EQ(!fault.has_value(), c.usable) << fault.value_or(QString()).toStdString();
    if (fault) {
        EXPECT_TRUE(fault->contains(QStringLiteral("解像度 %1x%2 dpi").arg(c.resolution.x).arg(c.resolution.y)))
            << fault->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Resolutions,
    ::testing::Values(ResolutionCase{"NotSaid", {0, 0}, true}, ResolutionCase{"Usual", {600, 600}, true},
                      ResolutionCase{"Lowest", {72, 72}, true}, ResolutionCase{"Highest", {9600, 9600}, true},
                      ResolutionCase{"Unequal", {1200, 600}, true}, ResolutionCase{"TooLow", {71, 71}, false},
                      ResolutionCase{"TooHigh", {9601, 9601}, false},
                      ResolutionCase{"Overflowing", {kIntMax, kIntMax}, false},
                      ResolutionCase{"Negative", {-600, -600}, false},
                      ResolutionCase{"OneAxisUnsaid", {600, 0}, false}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

// The default resolution is a usable one, so a test about papers can fail only over its papers.
print_queue::Facts factsWith(const QList<MediaSize>& media, print_queue::Resolution resolution = {600, 600}) {
    print_queue::Facts facts;
    facts.media = media;
    facts.resolution = resolution;
    return facts;
}

// Gives an empty string when nothing is thrown, so a caller expecting a message fails then as
// well. Exceptions of other types pass through to GoogleTest.
QString errorOf(const print_queue::Facts& facts) {
    try {
        (void)printer_facts::checkedFacts(QStringLiteral("Office"), facts);
    } catch (const PrinterError& error) {
        return error.message();
    }
    return QString();
}

TEST(CheckedFacts, DropUnusableRowsAndKeepTheRestInOrder) {
    const MediaSize letter{QStringLiteral("na_letter_8.5x11in"), 21590, 27940, 635, 635, 635, 635};
    // The first row's side margins exceed its width and the third has a left margin of -1; the
    // second and fourth must remain, in that order.
    const print_queue::Facts checked = printer_facts::checkedFacts(
        QStringLiteral("Office"), factsWith({a4With(15000, 635, 15000, 635), letter, a4With(-1, 0, 0, 0), kA4}));
    EXPECT_EQ(checked.media, (QList<MediaSize>{letter, kA4}));
    EXPECT_EQ(checked.resolution.x, 600);
}

TEST(CheckedFacts, APrinterWithoutAUsablePaperIsItsErrorNamingTheFault) {
    const QString error = errorOf(factsWith({a4With(15000, 635, 15000, 635)}));
    EXPECT_TRUE(error.startsWith(QStringLiteral("プリンタ Office の用紙はどれも使えません: "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("用紙 A4 の余白が用紙より大きく"))) << error.toStdString();
    // The width left over would be 21000 - 30000 = -9000; quoting such a number would put a minus
    // sign in the message.
    EXPECT_FALSE(error.contains(QLatin1Char('-'))) << error.toStdString();
}

// The paper is usable here, so the resolution is the only possible cause of the error.
TEST(CheckedFacts, AnUnusableResolutionIsThePrintersErrorNamingIt) {
    const QString error = errorOf(factsWith({kA4}, {kIntMax, kIntMax}));
    EXPECT_EQ(error, QStringLiteral("プリンタ Office の解像度 2147483647x2147483647 dpi は使えません（72～9600 dpi）"));
}

TEST(CheckedFacts, APrinterThatNamesNoPaperIsItsError) {
    // An empty list gets a message of its own, distinct from that for a list whose rows were all
    // dropped.
    EXPECT_EQ(errorOf(factsWith({})), QStringLiteral("プリンタ Office が用紙を知らせません"));
}

// Whatever passes the check converts to device pixels without overflow:
// the largest paper at the highest resolution, and the smallest printable
// area at the lowest, both landscape and portrait.
TEST(CheckedFacts, WhatPassesConvertsToPositivePixels) {
    const MediaSize largest{QStringLiteral("custom_max"), 1000000, 1000000, 0, 0, 0, 0};
    // Leaves 100 units, or 1 mm, each way: 21000 - 2 * 10450 and 29700 - 2 * 14800. At 72 dpi that
    // is about 2.8 pixels, so rounding the edges must not use it up.
    const MediaSize narrowest{QStringLiteral("custom_min"), 21000, 29700, 10450, 14800, 10450, 14800};
    ASSERT_EQ(printer_facts::paperFault(largest), std::nullopt);
    ASSERT_EQ(printer_facts::paperFault(narrowest), std::nullopt);
    for (const bool landscape : {false, true}) {
        const SheetPixels big = sheetPixels(largest, printer_facts::kMaxDpi, landscape);
        // 1000000 * 9600 / 2540 is 3779527.56, rounded up. The product alone, 9600000000, is
        // beyond a 32-bit int, though the result fits. The paper is square, so both orientations
        // give the same width.
        EXPECT_EQ(big.fullWidth, 3779528);
        EXPECT_EQ(big.pageWidth(), 3779528);
        const SheetPixels small = sheetPixels(narrowest, printer_facts::kMinDpi, landscape);
        EXPECT_GT(small.pageWidth(), 0);
        EXPECT_GT(small.pageHeight(), 0);
        EXPECT_GE(small.right, 0);
        EXPECT_GE(small.bottom, 0);
    }
}

}  // namespace
}  // namespace vex
