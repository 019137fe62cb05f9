/*
 * Tests how a printer's sheet facts are read into one shared geometry record, how the paper is
 * described as a name plus millimetres, and how a combo box is filled with the driver's papers. A
 * fake printer supplies the facts and can be made to fail at a chosen question, which separates
 * failures that are absorbed from those that reach the caller as PrinterError. The geometry
 * outlives a test, so the fixture overwrites it before each one.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "device/printer_geometry.h"
#include "platform/error.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

class PrinterGeometryTest : public ::testing::Test {
protected:
    test::FakePrinter printer;
    test::FakeScreen screen;

    void SetUp() override {
        printer.SetPrinterIndex(-1);
        // No test expects -7, so a field that ReadPrinterGeometry leaves unwritten shows up
        // instead of passing on a value from an earlier test.
        printerGeometry() = PrinterGeometry{-7, -7, -7, -7};
    }
};

TEST_F(PrinterGeometryTest, ReadsTheDriversFactsInTheCurrentOrientation) {
    // Left, top, right, bottom. The four numbers differ, so a mixed-up side cannot pass: upright
    // the offsets are 100 and 60, turned they are 40 and 100.
    printer.setMargins(100, 60, 80, 40);
    ReadPrinterGeometry(printer);
    EXPECT_EQ(printerGeometry().OffsetX, 100);
    EXPECT_EQ(printerGeometry().OffsetY, 60);
    EXPECT_EQ(printerGeometry().PhysicalWidth, 4960);
    EXPECT_EQ(printerGeometry().PhysicalHeight, 7016);

    // Landscape: the left margin is the portrait bottom one, the top the
    // portrait left one.
    printer.setOrientation(Orientation::Landscape);
    ReadPrinterGeometry(printer);
    EXPECT_EQ(printerGeometry().OffsetX, 40);
    EXPECT_EQ(printerGeometry().OffsetY, 100);
    EXPECT_EQ(printerGeometry().PhysicalWidth, 7016);
    EXPECT_EQ(printerGeometry().PhysicalHeight, 4960);
}

// Zero and negative values are neither clamped nor taken as a failed read; they do not trigger the
// fallback tested next.
TEST_F(PrinterGeometryTest, KeepsZeroAndNegativeValuesAsReported) {
    printer.physicalWidth = 0;
    printer.offsetY = -3;
    ReadPrinterGeometry(printer);
    EXPECT_EQ(printerGeometry().PhysicalWidth, 0);
    EXPECT_EQ(printerGeometry().OffsetY, -3);
}

TEST_F(PrinterGeometryTest, WithoutDeviceContextTheSheetIsThePrintableArea) {
    // Not zero, so that the expected 0 proves the offset was dropped rather than read from a
    // printer without margins.
    printer.offsetX = 100;
    printer.pageWidth = 4760;
    printer.pageHeight = 6816;
    printer.failDeviceCaps = true;
    ReadPrinterGeometry(printer);
    EXPECT_EQ(printerGeometry().OffsetX, 0);
    EXPECT_EQ(printerGeometry().OffsetY, 0);
    EXPECT_EQ(printerGeometry().PhysicalWidth, 4760);
    EXPECT_EQ(printerGeometry().PhysicalHeight, 6816);

    // When the printable size cannot be read either, the caller gets the error.
    printer.failPageSize = true;
    EXPECT_THROW(ReadPrinterGeometry(printer), PrinterError);
}

TEST(PaperSizeNames, NamesTheTwentyThreeCodesOnly) {
    EXPECT_EQ(PaperSizeNames(1), QStringLiteral("Letter"));
    EXPECT_EQ(PaperSizeNames(9), QStringLiteral("A4"));
    EXPECT_EQ(PaperSizeNames(16), QStringLiteral("10x14 inch"));
    EXPECT_EQ(PaperSizeNames(19), QStringLiteral("#9"));
    EXPECT_EQ(PaperSizeNames(23), QStringLiteral("#14"));
    // 0 and 24 lie just outside the named range 1 to 23; an unknown code gives an empty name, not
    // an error.
    for (int code : {0, -1, 24, 256}) EXPECT_EQ(PaperSizeNames(code), QString()) << code;
}

struct PaperCase {
    const char* what;
    int dpiX, dpiY;
    int width, height;  // portrait, device pixels
    int code;
    Orientation orientation;
    const char* expected;
};

TEST_F(PrinterGeometryTest, PaperDescriptions) {
    // Millimetres are pixels / dpi * 25.4, rounded: 4960 at 600 dpi is 209.97, shown as 210. With
    // dpiY 0 the given dpiX of 600 is ignored too: 794 / 96 * 25.4 is 210.08, while 600 dpi would
    // give 34. Code 65536 + 9 reads as A4 because its low 16 bits are 9. A code without a name
    // still leaves the separating space.
    const PaperCase cases[] = {
        {"A4 portrait", 600, 600, 4960, 7016, 9, Orientation::Portrait, "A4 210x297"},
        {"A4 landscape", 600, 600, 4960, 7016, 9, Orientation::Landscape, "A4 297x210"},
        {"Letter", 600, 600, 5100, 6600, 1, Orientation::Portrait, "Letter 216x279"},
        // Each axis uses its own resolution: 7016 at 1200 dpi is 148.5 mm.
        {"600 x 1200 dpi", 600, 1200, 4960, 7016, 9, Orientation::Portrait, "A4 210x149"},
        {"driver-defined paper", 600, 600, 4960, 7016, 256, Orientation::Portrait, " 210x297"},
        {"code 0", 600, 600, 4960, 7016, 0, Orientation::Portrait, " 210x297"},
        {"code 24", 600, 600, 4960, 7016, 24, Orientation::Portrait, " 210x297"},
        {"a 16-bit code", 600, 600, 4960, 7016, 65536 + 9, Orientation::Portrait, "A4 210x297"},
        // No horizontal resolution: the vertical one stands in.
        {"dpiX 0", 0, 300, 2480, 3508, 9, Orientation::Portrait, "A4 210x297"},
        // No vertical resolution: the screen's 96 dpi for both.
        {"dpiY 0", 600, 0, 794, 1123, 9, Orientation::Portrait, "A4 210x297"},
        {"dpiY negative", 600, -600, 794, 1123, 9, Orientation::Portrait, "A4 210x297"},
    };
    for (const PaperCase& c : cases) {
        // The row sizes are portrait, so the sheet is set upright before they are written and
        // turned only afterwards; the Letter row follows a landscape one.
        printer.setOrientation(Orientation::Portrait);
        printer.dpiX = c.dpiX;
        printer.dpiY = c.dpiY;
        printer.physicalWidth = c.width;
        printer.physicalHeight = c.height;
        printer.paperCode = c.code;
        printer.setOrientation(c.orientation);
        EXPECT_EQ(GetPaperName(printer, screen), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST_F(PrinterGeometryTest, PaperDescriptionRefreshesTheGeometry) {
    // GetPaperName reads the geometry itself, so no ReadPrinterGeometry is needed first; the
    // fixture's -7 values are replaced as a side effect.
    EXPECT_EQ(GetPaperName(printer, screen), QStringLiteral("A4 210x297"));
    EXPECT_EQ(printerGeometry().PhysicalWidth, 4960);
    EXPECT_EQ(printerGeometry().PhysicalHeight, 7016);
}

TEST_F(PrinterGeometryTest, PaperDescriptionFallbacks) {
    // No device mode: no paper code, so no name.
    printer.failPaperCode = true;
    EXPECT_EQ(GetPaperName(printer, screen), QStringLiteral(" 210x297"));
    printer.failPaperCode = false;

    // No device context: the sheet is the printable area; reading the
    // resolution then fails and reaches the caller.
    printer.failDeviceCaps = true;
    EXPECT_THROW(GetPaperName(printer, screen), PrinterError);
}

class FillPaperNamesTest : public PrinterGeometryTest {
protected:
    QComboBox paperNames;
    QStringList items() const {
        QStringList names;
        for (int i = 0; i < paperNames.count(); ++i) names << paperNames.itemText(i);
        return names;
    }
};

TEST_F(FillPaperNamesTest, ListsTheDriversPapersInOrderAndSelectsThePaperInUse) {
    struct Case {
        const char* inUse;
        int selected;
    };
    // The first of equal names; any case; the driver's first paper when the
    // one in use is not among its names.
    const Case cases[] = {{"A4", 1}, {"Letter", 0}, {"b5 (jis)", 2}, {"A3", 0}};
    for (const Case& c : cases) {
        // Leftovers that the fill must clear. Adding to a box that has a current item keeps its
        // index, so the rounds start at 0, 1, 0 and 2, and each must move the selection to pass.
        paperNames.addItems({QStringLiteral("old"), QStringLiteral("items")});
        printer.paperNames = {QStringLiteral("Letter"), QStringLiteral("A4"),
                              QStringLiteral("B5 (JIS)"), QStringLiteral("A4")};
        printer.paperName = QString::fromLatin1(c.inUse);
        FillPaperNames(printer, paperNames);
        EXPECT_EQ(items(), printer.paperNames) << c.inUse;
        EXPECT_EQ(paperNames.currentIndex(), c.selected) << c.inUse;
    }
}

TEST_F(FillPaperNamesTest, NoPapersOrNoDeviceModeLeaveTheListEmpty) {
    for (bool failNames : {false, true}) {
        paperNames.addItem(QStringLiteral("old"));
        // In the failing round the list does hold a paper, so the empty box comes from the
        // failure, which is absorbed here.
        printer.paperNames = failNames ? QStringList{QStringLiteral("A4")} : QStringList{};
        printer.failPaperNames = failNames;
        FillPaperNames(printer, paperNames);
        EXPECT_EQ(paperNames.count(), 0) << failNames;
        EXPECT_EQ(paperNames.currentIndex(), -1) << failNames;
    }
}

TEST_F(FillPaperNamesTest, NamesAreFixedFieldsOfSixtyFourCharacters) {
    const QString sixtyFour(64, QLatin1Char('x'));
    const QString longer = sixtyFour + QStringLiteral("tail");
    const QString withNul = QStringLiteral("A4") + QChar(u'\0') + QStringLiteral("garbage");
    // A name of exactly 64 characters fills its field without a terminator and is kept whole; the
    // 68-character one is cut to the same 64, and a NUL ends a name early.
    printer.paperNames = {sixtyFour, longer, withNul, QString(63, QLatin1Char('y'))};
    FillPaperNames(printer, paperNames);
    EXPECT_EQ(items(), (QStringList{sixtyFour, sixtyFour, QStringLiteral("A4"), QString(63, QLatin1Char('y'))}));
}

TEST_F(FillPaperNamesTest, WithoutAPrinterTheErrorReachesTheCaller) {
    test::FakePrinter unselected;  // no printer chosen: its name cannot be read
    EXPECT_THROW(FillPaperNames(unselected, paperNames), PrinterError);
}

}  // namespace
}  // namespace vex
