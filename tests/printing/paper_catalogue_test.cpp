#include <gtest/gtest.h>

#include "printing/paper_catalogue.h"
#include "printing/sheet_pixels.h"

namespace vex {
namespace {

using namespace paper_catalogue;

TEST(PaperCatalogue, NamesCodesAndTheNamesThatChooseAPaper) {
    struct Case {
        const char* media;  // as a printer lists it
        const char* shown;
        int code;
        std::vector<const char*> chosenBy;
        std::vector<const char*> notChosenBy;
    } cases[] = {
        {"iso_a4_210x297mm", "A4", 9, {"A4", "a4", "iso_a4_210x297mm", "ISO_A4_210X297MM"}, {"A3", "A4 210x297", ""}},
        {"iso_a4_210x297mm_borderless", "A4", 9, {"A4", "iso_a4_210x297mm"}, {"Letter"}},
        {"na_letter_8.5x11in", "レター", 1, {"Letter", "letter", "レター", "na_letter_8.5x11in"}, {"Legal"}},
        {"jis_b5_182x257mm", "B5 (JIS)", 13, {"B5", "b5 (jis)", "jis_b5_182x257mm"}, {"ISOB5"}},
        {"iso_b5_176x250mm", "B5 (ISO)", 34, {"ISOB5", "B5 (ISO)"}, {"B5"}},
        {"jpn_hagaki_100x148mm", "はがき", 43, {"Hagaki", "はがき"}, {"Postcard"}},
        {"jpn_chou3_120x235mm", "長形3号", 73, {"Chou3", "長形3号"}, {}},
        {"na_ledger_11x17in", "タブロイド", 3, {"Tabloid"}, {"Ledger"}},
        // A size the print system could name only from its points: the
        // standard paper within a millimetre.
        {"custom_182.74x256.47mm_182.74x256.47mm", "B5 (JIS)", 13, {"B5", "jis_b5_182x257mm"}, {"iso_b5_176x250mm"}},
        {"custom_190x260mm_190x260mm", "custom_190x260mm_190x260mm", 256, {"custom_190x260mm_190x260mm"}, {"B5"}},
        // Papers the program has no name for keep the printer's.
        {"na_govt-letter_8x10in", "na_govt-letter_8x10in", 256, {"na_govt-letter_8x10in"}, {"Letter"}},
        {"Label 62mm", "Label 62mm", 256, {"label 62MM"}, {"62mm"}},
    };
    for (const Case& c : cases) {
        const QString media = QString::fromUtf8(c.media);
        EXPECT_EQ(shownName(media), QString::fromUtf8(c.shown)) << c.media;
        EXPECT_EQ(windowsCode(media), c.code) << c.media;
        for (const char* asked : c.chosenBy) EXPECT_TRUE(names(QString::fromUtf8(asked), media)) << c.media << " by " << asked;
        for (const char* asked : c.notChosenBy) EXPECT_FALSE(names(QString::fromUtf8(asked), media)) << c.media << " by " << asked;
    }
}

TEST(PaperCatalogue, OnePaperPerSizeTheFirstRowWithMargins) {
    const QList<MediaSize> rows = {
        {QStringLiteral("na_index-4x6_4x6in_borderless"), 10160, 15240, 0, 0, 0, 0},
        {QStringLiteral("iso_a4_210x297mm_borderless"), 21000, 29700, 0, 0, 0, 0},
        {QStringLiteral("iso_a4_210x297mm"), 21000, 29700, 340, 635, 340, 635},
        {QStringLiteral("iso_a4_210x297mm_photo"), 21000, 29700, 500, 500, 500, 500},
        {QStringLiteral("na_letter_8.5x11in"), 21590, 27940, 635, 635, 635, 635},
        {QStringLiteral("na_letter_8.5x11in_tray-2"), 21590, 27940, 635, 635, 635, 635},
        {QStringLiteral("broken"), 0, 27940, 0, 0, 0, 0},
    };
    const QList<MediaSize> papers = onePerSize(rows);
    ASSERT_EQ(papers.size(), 3);
    EXPECT_EQ(papers.at(0), rows.at(0));  // only borderless: kept as it is
    EXPECT_EQ(papers.at(1), rows.at(2));  // in the place of the size's first row
    EXPECT_EQ(papers.at(2), rows.at(4));
}

TEST(PaperCatalogue, PwgNameDropsWhatFollowsTheSize) {
    EXPECT_EQ(pwgName(QStringLiteral("iso_a4_210x297mm_borderless")), QStringLiteral("iso_a4_210x297mm"));
    EXPECT_EQ(pwgName(QStringLiteral("na_index-4x6_4x6in")), QStringLiteral("na_index-4x6_4x6in"));
    EXPECT_EQ(pwgName(QStringLiteral("om_my_paper_100x200mm.tray")), QStringLiteral("om_my_paper_100x200mm.tray"));
    EXPECT_EQ(pwgName(QStringLiteral("A4")), QStringLiteral("A4"));
}

// The sheet in device pixels: the printer's hundredths of a millimetre
// converted once, the printable area to the nearest pixel.
TEST(SheetPixels, PortraitAndLandscapeFromHundredthsOfAMillimetre) {
    // A4 with 3.40 mm at the sides and 6.35 mm at top and bottom.
    const MediaSize a4{QStringLiteral("iso_a4_210x297mm"), 21000, 29700, 340, 635, 340, 635};
    struct Case {
        int dpi;
        bool landscape;
        SheetPixels expected;
        int pageWidth, pageHeight;
    } cases[] = {
        {600, false, {4961, 7016, 80, 150, 81, 150}, 4800, 6716},
        // Turned counter-clockwise: the content's left is the paper's
        // bottom, its top the paper's left.
        {600, true, {7016, 4961, 150, 80, 150, 81}, 6716, 4800},
        {300, false, {2480, 3508, 40, 75, 40, 75}, 2400, 3358},
    };
    for (const Case& c : cases) {
        const SheetPixels sheet = sheetPixels(a4, c.dpi, c.landscape);
        EXPECT_EQ(sheet, c.expected) << c.dpi << (c.landscape ? " landscape" : " portrait");
        EXPECT_EQ(sheet.pageWidth(), c.pageWidth);
        EXPECT_EQ(sheet.pageHeight(), c.pageHeight);
    }
    // Unequal margins go round with the paper.
    const MediaSize odd{QStringLiteral("x"), 21000, 29700, 100, 200, 300, 400};
    const SheetPixels turned = sheetPixels(odd, 254, true);  // 1 px = 0.1 mm
    EXPECT_EQ(turned, (SheetPixels{2970, 2100, 20, 10, 40, 30}));
}

}  // namespace
}  // namespace vex
