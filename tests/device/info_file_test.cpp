/*
 * These tests check the device information file in three stages: as a list of text lines, as
 * encoded bytes, and as a file on disk. Two helpers supply fixed origin and device values, so the
 * expected text can be written out literally. The line tests settle order, key spelling and the
 * treatment of empty or awkward values. The byte test settles the encoding with a hand-made list,
 * and the last test runs values, lines and encoding together by writing a file and reading it
 * back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "device/info_file.h"

namespace vex {
namespace {

InfoFileOrigin sampleOrigin() {
    return InfoFileOrigin{QStringLiteral("vexmira"), QStringLiteral("/opt/vexmira/"),
                          QStringLiteral("2015/03/01"), QStringLiteral("9:05:07"),
                          QStringLiteral("/home/user/report.txt")};
}

// The numbers are plain text, so they must reach the file unchanged. The leading blank in the
// paper value is deliberate: the expected line is "Printer_Paper= 210x297", which would fail if
// values were trimmed.
DeviceInfoValues sampleValues() {
    DeviceInfoValues v;
    v.displayPixels = QStringLiteral("96");
    v.displayWidth = QStringLiteral("1920");
    v.displayHeight = QStringLiteral("1080");
    v.displayIconFont = QStringLiteral("IPAPGothic");
    v.displayFonts = {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")};
    v.printerPixels = QStringLiteral("600 x 600");
    v.printerWidth = QStringLiteral("4760");
    v.printerHeight = QStringLiteral("6816");
    v.paperWidth = QStringLiteral("4960");
    v.paperHeight = QStringLiteral("7016");
    v.marginLeft = QStringLiteral("100");
    v.marginTop = QStringLiteral("100");
    v.paper = QStringLiteral(" 210x297");
    v.paperNowName = QStringLiteral("A4");
    v.printerNames = {QStringLiteral("VexPDF"), QStringLiteral("VexPDFMargins"),
                      QStringLiteral("PDF")};
    v.paperNames = {QStringLiteral("A4"), QStringLiteral("Letter")};
    v.printerFonts = {QStringLiteral("IPAGothic")};
    return v;
}

TEST(InfoFile, FourSectionsInOrderWithTheirKeysAndNumberedLists) {
    // The whole list is compared, so a moved, missing or extra line fails as surely as a wrong
    // value. Key spelling such as Display_IcomFont is part of what is checked. Numbering starts
    // again at 0 for every list, and an empty string closes each section, the last one included.
    const QStringList expected{
        QStringLiteral("[System]"),
        QStringLiteral("Program=vexmira"),
        QStringLiteral("Path=/opt/vexmira/"),
        QStringLiteral("Date=2015/03/01"),
        QStringLiteral("Time=9:05:07"),
        QStringLiteral("Filename=/home/user/report.txt"),
        QString(),
        QStringLiteral("[Display]"),
        QStringLiteral("Display_Pixels=96"),
        QStringLiteral("Display_Width=1920"),
        QStringLiteral("Display_Height=1080"),
        QStringLiteral("Display_IcomFont=IPAPGothic"),
        QStringLiteral("Display_Fonts0=DejaVu Sans"),
        QStringLiteral("Display_Fonts1=IPAGothic"),
        QString(),
        QStringLiteral("[Printer]"),
        QStringLiteral("Printer_Pixels=600 x 600"),
        QStringLiteral("Printer_Width=4760"),
        QStringLiteral("Printer_Height=6816"),
        QStringLiteral("Printer_Paper_Width=4960"),
        QStringLiteral("Printer_Paper_Height=7016"),
        QStringLiteral("Printer_Yohaku_Left=100"),
        QStringLiteral("Printer_Yohaku_Top=100"),
        QStringLiteral("Printer_Paper= 210x297"),
        QStringLiteral("Printer_NowName=A4"),
        QStringLiteral("Printer_Names0=VexPDF"),
        QStringLiteral("Printer_Names1=VexPDFMargins"),
        QStringLiteral("Printer_Names2=PDF"),
        QStringLiteral("Printer_PaperNames0=A4"),
        QStringLiteral("Printer_PaperNames1=Letter"),
        QStringLiteral("Printer_Fonts0=IPAGothic"),
        QString(),
        QStringLiteral("[EndOfFile]"),
        QStringLiteral("ProgramName=Vexmira"),
        QString(),
    };
    EXPECT_EQ(infoFileLines(sampleOrigin(), sampleValues()), expected);
}

TEST(InfoFile, EmptyListsWriteNoKeysAndTypedTextIsWrittenVerbatim) {
    // Only three fields are set. The fixed keys of the other fields must still appear, whereas an
    // empty list must leave no line at all.
    DeviceInfoValues values;
    values.displayWidth = QStringLiteral("abc");
    values.paper = QStringLiteral("  lead=blanks");
    // The \r\n pair must give one blank, not two, just as the single \n does.
    values.paperNowName = QStringLiteral("two\r\nlines\nhere");
    const QStringList lines = infoFileLines(sampleOrigin(), values);
    EXPECT_TRUE(lines.contains(QStringLiteral("Display_Width=abc")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_Paper=  lead=blanks")));
    // A line break would split the key; it becomes a blank.
    EXPECT_TRUE(lines.contains(QStringLiteral("Printer_NowName=two lines here")));
    // With the heading at index p, the keys fill p+1 to p+9, the empty line is p+10 and the next
    // heading p+11. One stray list key would make the distance 12.
    const qsizetype printer = lines.indexOf(QStringLiteral("[Printer]"));
    const qsizetype end = lines.indexOf(QStringLiteral("[EndOfFile]"));
    // The nine fixed keys and the empty line.
    EXPECT_EQ(end - printer, 1 + 9 + 1);
    // Searching the joined text finds part of a key, which contains() on the list would not, as
    // that compares whole lines. "_Fonts0" covers both the display and the printer list.
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("_Fonts0")));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("_Names0")));
}

TEST(InfoFile, BytesAreUtf16LittleEndianWithMarkAndCrLf) {
    const QByteArray bytes =
        infoFileBytes({QStringLiteral("[System]"), QStringLiteral("Path=日本"), QString()});
    // The lengths are given because the literals contain zero bytes, at which a plain conversion
    // would stop. "[System]" plus CR LF is 10 units, so 20 bytes. The two characters U+65E5 and
    // U+672C appear low byte first as e565 and 2c67. The final 8 bytes are two line ends: one for
    // the Path line, one for the empty string.
    const QByteArray expected = QByteArray::fromHex("fffe") +
                                QByteArray("[\0S\0y\0s\0t\0e\0m\0]\0\r\0\n\0", 20) +
                                QByteArray("P\0a\0t\0h\0=\0", 10) +
                                QByteArray::fromHex("e5652c67") + QByteArray("\r\0\n\0\r\0\n\0", 8);
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(InfoFile, WrittenFileStartsWithSystemAndEndsWithTheEmptyLineAfterEndOfFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("report.txt"));
    // The Filename line takes its value from the origin, not from the path being written, so both
    // are given the same name here.
    InfoFileOrigin origin = sampleOrigin();
    origin.fileName = name;
    writeInfoFile(name, origin, sampleValues());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // This must stop the test before the two index accesses below, which need at least two bytes.
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    // The byte order is named explicitly and the two mark bytes are cut off, so the text begins
    // directly with the first heading.
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    const QString text = decoder.decode(bytes.mid(2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[System]\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("[EndOfFile]\r\nProgramName=Vexmira\r\n\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Filename=") + name + QStringLiteral("\r\n")));
    // The backup name keeps the directory and replaces the extension, so report.txt gives
    // report.$$$.
    EXPECT_EQ(infoBackupName(name), dir.filePath(QStringLiteral("report.$$$")));
}

}  // namespace
}  // namespace vex
