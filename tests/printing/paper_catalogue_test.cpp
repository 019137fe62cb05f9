#include <gtest/gtest.h>

#include <QRegularExpression>

#include "printing/paper_catalogue.h"
#include "printing/print_queue.h"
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
        // A size the program has no name for is named by its size; a
        // driver's own name that holds no size is kept.
        {"custom_190x260mm_190x260mm", "190 x 260 mm", 256, {"custom_190x260mm_190x260mm", "190 x 260 mm"}, {"B5"}},
        {"na_govt-letter_8x10in", "六切", 256, {"na_govt-letter_8x10in", "8x10", "六切"}, {"Letter"}},
        // The 4 x 6 inch photo paper is KG in Japan.
        {"na_index-4x6_4x6in", "インデックスカード 4x6", 256, {"4x6", "KG", "kg"}, {"L", "2L"}},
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

// The papers the program named before its table grew keep their names and
// codes: information files and the choices users saved hold them.
TEST(PaperCatalogue, EarlierPapersKeepTheirNamesAndCodes) {
    const struct {
        const char* pwg;
        const char* shown;
        int code;
    } earlier[] = {
        {"iso_a2_420x594mm", "A2", 66},
        {"iso_a3_297x420mm", "A3", 8},
        {"iso_a4_210x297mm", "A4", 9},
        {"iso_a5_148x210mm", "A5", 11},
        {"iso_a6_105x148mm", "A6", 70},
        {"jis_b4_257x364mm", "B4 (JIS)", 12},
        {"jis_b5_182x257mm", "B5 (JIS)", 13},
        {"jis_b6_128x182mm", "B6 (JIS)", 88},
        {"iso_b4_250x353mm", "B4 (ISO)", 42},
        {"iso_b5_176x250mm", "B5 (ISO)", 34},
        {"jpn_hagaki_100x148mm", "はがき", 43},
        {"jpn_oufuku_148x200mm", "往復はがき", 69},
        {"jpn_chou3_120x235mm", "長形3号", 73},
        {"jpn_chou4_90x205mm", "長形4号", 74},
        {"jpn_kaku2_240x332mm", "角形2号", 71},
        {"jpn_kaku3_216x277mm", "角形3号", 72},
        {"jpn_you4_105x235mm", "洋形4号", 91},
        {"oe_photo-l_3.5x5in", "L判", 256},
        {"na_5x7_5x7in", "2L判", 256},
        {"na_index-3x5_3x5in", "インデックスカード 3x5", 256},
        {"na_index-4x6_4x6in", "インデックスカード 4x6", 256},
        {"na_letter_8.5x11in", "レター", 1},
        {"na_legal_8.5x14in", "リーガル", 5},
        {"na_ledger_11x17in", "タブロイド", 3},
        {"na_invoice_5.5x8.5in", "ステートメント", 6},
        {"na_executive_7.25x10.5in", "エグゼクティブ", 7},
        {"na_foolscap_8.5x13in", "フォリオ", 14},
        {"na_10x14_10x14in", "10x14 インチ", 16},
        {"na_number-9_3.875x8.875in", "封筒 #9", 19},
        {"na_number-10_4.125x9.5in", "封筒 #10", 20},
        {"na_number-11_4.5x10.375in", "封筒 #11", 21},
        {"na_number-12_4.75x11in", "封筒 #12", 22},
        {"na_number-14_5x11.5in", "封筒 #14", 23},
        {"na_monarch_3.875x7.5in", "封筒 モナーク", 37},
        {"iso_dl_110x220mm", "封筒 DL", 27},
        {"iso_c4_229x324mm", "封筒 C4", 30},
        {"iso_c5_162x229mm", "封筒 C5", 28},
        {"iso_c6_114x162mm", "封筒 C6", 31},
        {"iso_c6c5_114x229mm", "封筒 C65", 32},
    };
    for (const auto& paper : earlier) {
        EXPECT_EQ(shownName(QLatin1String(paper.pwg)), QString::fromUtf8(paper.shown)) << paper.pwg;
        EXPECT_EQ(windowsCode(QLatin1String(paper.pwg)), paper.code) << paper.pwg;
    }
}

// The whole table: each size is the one its PWG name says, and a driver's
// size the print system could name only from its points (a custom name)
// finds its own paper back, not a neighbour's.
TEST(PaperCatalogue, EveryStandardPaperIsTheSizeItsNameSaysAndIsFoundBySize) {
    ASSERT_GT(standardPapers().size(), 100u);
    QStringList shown, shortNames;
    for (const StandardPaper& paper : standardPapers()) {
        const QString pwg = QLatin1String(paper.pwg);
        SCOPED_TRACE(paper.pwg);
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("_([0-9.]+)x([0-9.]+)(mm|in)$")).match(pwg);
        ASSERT_TRUE(size.hasMatch());
        const double perUnit = size.captured(3) == QLatin1String("in") ? 2540 : 100;
        EXPECT_NEAR(paper.width, size.captured(1).toDouble() * perUnit, 1);
        EXPECT_NEAR(paper.length, size.captured(2).toDouble() * perUnit, 1);
        const QString custom = QStringLiteral("custom_%1x%2mm_%1x%2mm")
                                   .arg(QString::number(paper.width / 100.0), QString::number(paper.length / 100.0));
        EXPECT_EQ(standardPaper(custom), &paper) << custom.toStdString();
        shown << QString::fromUtf8(paper.shownName);
        shortNames << QString::fromLatin1(paper.shortName).toLower();
    }
    EXPECT_EQ(shown.removeDuplicates(), 0);
    EXPECT_EQ(shortNames.removeDuplicates(), 0);
}

// The sizes the program names now, as print queues list them (cups-pdf's
// from its driver's points), and the names that choose them.
TEST(PaperCatalogue, NamesOfTheWholeSeriesAndTheirQueueNames) {
    struct Case {
        const char* row;
        const char* media;
        const char* shown;
        int code;
        std::vector<const char*> chosenBy;
    } cases[] = {
        {"ISO A1", "iso_a1_594x841mm_borderless", "A1", 256, {"A1", "iso_a1_594x841mm"}},
        {"ISO A10", "iso_a10_26x37mm", "A10", 256, {"a10"}},
        {"2A0 under cups-pdf's 2A", "iso_2a0_1189x1682mm_borderless", "2A0", 256, {"2A0", "2A"}},
        {"JIS B2", "jis_b2_515x728mm_borderless", "B2 (JIS)", 256, {"B2", "JISB2", "b2 (jis)"}},
        {"JIS B3 from points", "custom_363.01x514.7mm_363.01x514.7mm_borderless", "B3 (JIS)", 256, {"JISB3"}},
        {"ISO B0", "iso_b0_1000x1414mm", "B0 (ISO)", 256, {"ISOB0"}},
        {"ISO C3", "iso_c3_324x458mm_borderless", "封筒 C3", 29, {"C3", "EnvC3"}},
        {"RA4", "iso_ra4_215x305mm_borderless", "RA4", 256, {"RA4", "ra4"}},
        {"SRA4", "iso_sra4_225x320mm_borderless", "SRA4", 256, {"SRA4"}},
        {"8x10 inch photo", "na_govt-letter_8x10in_borderless", "六切", 256, {"8x10", "六切"}},
        {"10x12 inch photo", "oe_photo-10r_10x12in", "四切", 256, {"10x12"}},
        {"11x14 inch", "na_edp_11x14in_borderless", "大四切", 256, {"11x14"}},
        {"Super A", "na_super-a_8.94x14in_borderless", "スーパー A", 57, {"SuperA", "superA"}},
        {"Super B", "na_super-b_13x19in_borderless", "A3ノビ", 256, {"SuperB", "13x19"}},
        {"Arch B is Tabloid Extra", "na_arch-b_12x18in_borderless", "ARCH B", 256, {"ArchB", "TabloidExtra"}},
        {"ANSI C", "na_c_17x22in_borderless", "ANSI C", 24, {"AnsiC"}},
        {"ANSI A is Letter", "na_letter_8.5x11in", "レター", 1, {"AnsiA"}},
        {"Kaku 4", "jpn_kaku4_197x267mm", "角形4号", 256, {"Kaku4", "EnvKaku4", "角形4号"}},
        {"Chou 40", "jpn_chou40_90x225mm", "長形40号", 256, {"Chou40"}},
        {"You 6", "jpn_you6_98x190mm", "洋形6号", 256, {"You6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const QString media = QString::fromUtf8(c.media);
        EXPECT_EQ(shownName(media), QString::fromUtf8(c.shown));
        EXPECT_EQ(windowsCode(media), c.code);
        for (const char* asked : c.chosenBy) EXPECT_TRUE(names(QString::fromUtf8(asked), media)) << asked;
    }
}

// A size the program has no name for is named by its size, never by a key:
// from the size in its name, trailing zeros dropped, in the name's unit; a
// key without a size from the printer's size, in millimetres.
TEST(PaperCatalogue, OtherSizesAreNamedByTheirSize) {
    struct Case {
        const char* row;
        MediaSize paper;
        const char* shown;
    } cases[] = {
        {"PWG name in mm", {QStringLiteral("om_small-photo_100x150mm"), 10000, 15000}, "100 x 150 mm"},
        {"custom in inches", {QStringLiteral("custom_8x12in_8x12in_borderless"), 20320, 30480}, "8 x 12 in"},
        {"custom with decimals", {QStringLiteral("custom_1682.04x2380.9mm_1682.04x2380.9mm_borderless"), 168204, 238090},
         "1682.04 x 2380.9 mm"},
        {"trailing zeros", {QStringLiteral("custom_100.50x200.00mm_100.50x200.00mm"), 10050, 20000}, "100.5 x 200 mm"},
        {"PWG name in inches", {QStringLiteral("na_arch-e2_26x38in"), 66040, 96520}, "26 x 38 in"},
        {"key without a size", {QStringLiteral("oe_roll_x"), 20320, 25400}, "六切"},
        {"key of an unknown size", {QStringLiteral("Custom_1"), 6200, 10050}, "62 x 100.5 mm"},
        {"driver's custom key", {QStringLiteral("Custom.176x283"), 6209, 9984}, "62.09 x 99.84 mm"},
        {"driver key of a standard size", {QStringLiteral("EnvKaku2"), 24000, 33200}, "角形2号"},
        {"driver's own name", {QStringLiteral("Label 62mm"), 6200, 10000}, "Label 62mm"},
        // A standard paper turned is named as that paper lying on its side,
        // as the driver's own key (A4.Transverse, Ledger) is no name for people.
        {"A4 turned, sizes as a driver rounds them", {QStringLiteral("custom_297.04x209.9mm_297.04x209.9mm"), 29704, 20990},
         "A4（横）"},
        {"Tabloid turned in inches", {QStringLiteral("custom_17x11in_17x11in"), 43180, 27940}, "タブロイド（横）"},
        {"driver's custom key turned", {QStringLiteral("Custom.595x420"), 20990, 14817}, "A5（横）"},
        {"landscape size no paper has", {QStringLiteral("custom_12x8in_12x8in"), 30480, 20320}, "12 x 8 in"},
        {"square", {QStringLiteral("custom_100x100mm_100x100mm"), 10000, 10000}, "100 x 100 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(shownName(c.paper), QString::fromUtf8(c.shown));
        EXPECT_EQ(shownName(c.paper, {c.paper}), QString::fromUtf8(c.shown));
    }
}

// Rows of a photo printer: A4 with margins and borderless, L only
// borderless, Letter with margins.
QList<MediaSize> photoPrinterRows() {
    return {
        {QStringLiteral("iso_a4_210x297mm"), 21000, 29700, 340, 1168, 340, 102},
        {QStringLiteral("iso_a4_210x297mm_borderless"), 21000, 29700, 0, 0, 0, 0},
        {QStringLiteral("oe_photo-l_3.5x5in_borderless"), 8890, 12700, 0, 0, 0, 0},
        {QStringLiteral("na_letter_8.5x11in"), 21590, 27940, 635, 1168, 635, 102},
        {QStringLiteral("na_letter_8.5x11in_photo"), 21590, 27940, 635, 1168, 635, 102},
    };
}

// A borderless row is offered as a paper of its own beside the size's
// paper with margins, marked; a printer without margins anywhere (a PDF
// writer, whose rows the print system calls borderless) has nothing to mark.
TEST(PaperCatalogue, BorderlessPapersAreMarkedWhereThePrinterAlsoLeavesMargins) {
    const QList<MediaSize> rows = photoPrinterRows();
    const QList<MediaSize> papers = choices(rows);
    ASSERT_EQ(papers.size(), 4);
    EXPECT_EQ(papers.at(0), rows.at(0));
    EXPECT_EQ(papers.at(1), rows.at(1));
    EXPECT_EQ(papers.at(2), rows.at(2));
    EXPECT_EQ(papers.at(3), rows.at(3));
    EXPECT_EQ(shownNames(papers),
              (QStringList{QStringLiteral("A4"), QStringLiteral("A4（フチなし）"), QStringLiteral("L判（フチなし）"),
                           QStringLiteral("レター")}));
    // Only the borderless A4 needs the job to ask for no margins: L has
    // no row with margins.
    EXPECT_TRUE(isBorderlessBesideMargins(papers.at(1), papers));
    EXPECT_FALSE(isBorderlessBesideMargins(papers.at(0), papers));
    EXPECT_FALSE(isBorderlessBesideMargins(papers.at(2), papers));

    const QList<MediaSize> pdfWriter = {
        {QStringLiteral("iso_a4_210x297mm_borderless"), 20990, 29704, 0, 0, 0, 0},
        {QStringLiteral("oe_photo-l_3.5x5in_borderless"), 8890, 12700, 0, 0, 0, 0},
    };
    EXPECT_EQ(shownNames(choices(pdfWriter)), (QStringList{QStringLiteral("A4"), QStringLiteral("L判")}));
    EXPECT_EQ(shownNames(pdfPrinterPapers()).filter(QStringLiteral("フチなし")), QStringList());
}

// The paper a name chooses among a printer's papers, with the print
// system's table standing in for the names the program does not know.
TEST(PaperCatalogue, ThePaperANameChooses) {
    QList<MediaSize> rows = photoPrinterRows();
    rows << MediaSize{QStringLiteral("custom_8x12in_8x12in"), 20320, 30480, 300, 300, 300, 300};
    const QList<MediaSize> papers = choices(rows);
    ASSERT_EQ(papers.size(), 5);
    const SizeLookup printSystem = [](const QString& name) -> std::optional<MediaSize> {
        if (name == QLatin1String("iso-a4")) return MediaSize{QStringLiteral("iso_a4_210x297mm"), 21000, 29700};
        if (name == QLatin1String("8x12")) return MediaSize{QString(), 20320, 30480};
        if (name == QLatin1String("Custom.595x842")) return MediaSize{QString(), 20990, 29704};
        return std::nullopt;
    };
    const struct {
        const char* row;
        const char* asked;
        int index;
    } cases[] = {
        {"shown name", "A4", 0},
        {"marked name", "A4（フチなし）", 1},
        {"marked name in another case", "a4（フチなし）", 1},
        {"the printer's key for the borderless row", "iso_a4_210x297mm_borderless", 1},
        {"driver key of the borderless size", "A4.Borderless", 1},
        {"PWG name", "iso_a4_210x297mm", 0},
        {"short name of a size only borderless", "L", 2},
        {"shown name without the mark", "L判", 2},
        {"full-bleed key of a size only borderless", "L.FullBleed", 2},
        {"older IPP name through the print system", "iso-a4", 0},
        {"driver key through the print system", "8x12", 4},
        {"size-made name", "8 x 12 in", 4},
        {"custom size in points through the print system", "Custom.595x842", 0},
        {"a paper the printer lacks", "A3", -1},
        {"nothing", "  ", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(indexNamed(QString::fromUtf8(c.asked), papers, printSystem), c.index) << c.row;
    }
    EXPECT_EQ(indexNamed(QStringLiteral("iso-a4"), papers), -1) << "without the print system";
}

// A driver key the print system's table lacks: Ledger is Tabloid turned,
// a paper of its own on a queue that lists both.
TEST(PaperCatalogue, LedgerChoosesTabloidTurned) {
    const QList<MediaSize> both{{QStringLiteral("na_ledger_11x17in"), 27940, 43180},
                                {QStringLiteral("custom_17x11in_17x11in"), 43180, 27940}};
    EXPECT_EQ(indexNamed(QStringLiteral("Ledger"), both), 1);
    EXPECT_EQ(indexNamed(QStringLiteral("LEDGER"), both), 1);
    EXPECT_EQ(indexNamed(QStringLiteral("Tabloid"), both), 0);
    EXPECT_EQ(indexNamed(QStringLiteral("Ledger"), {both.front()}), -1);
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

// A borderless paper's job names its size and no margins; any other paper
// is named by the "media" option alone.
TEST(PaperCatalogue, ABorderlessJobAsksForNoMargins) {
    print_queue::JobPaper a4{QStringLiteral("iso_a4_210x297mm_borderless"), 21000 * 72.0 / 2540.0,
                             29700 * 72.0 / 2540.0, true};
    EXPECT_EQ(print_queue::mediaColOption(a4),
              QStringLiteral("{media-size={x-dimension=21000 y-dimension=29700} media-bottom-margin=0 "
                             "media-left-margin=0 media-right-margin=0 media-top-margin=0}"));
    a4.borderless = false;
    EXPECT_EQ(print_queue::mediaColOption(a4), QString());
    EXPECT_EQ(print_queue::mediaOption(a4), QStringLiteral("iso_a4_210x297mm"));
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
