/*
 * Turns the values gathered from the page into a sectioned text of name=value lines and stores it
 * as a file. writeInfoFile runs the whole path: infoFileLines lays out the sections, infoFileBytes
 * encodes them, and the bytes replace the file while a backup is kept. Values remain strings all
 * the way, so nothing here checks or reformats a number.
 */
#include "device/info_file.h"

#include <QStringEncoder>

#include "platform/error.h"
#include "files/file_replace.h"

namespace vex {

namespace {

// A value is written verbatim; only a line break, which would end the line
// and break the file's structure, becomes a blank.
QString oneLine(QString value) {
    // The pair has to go first: "a\r\nb" then becomes "a b", whereas replacing the single
    // characters first would leave two blanks.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// One section of the file, open for as long as the object lives: the constructor writes the [name]
// line and the destructor the blank line that ends it.
class SectionWriter {
  public:
    SectionWriter(QStringList& lines, const QString& name) : lines_(lines) {
        lines_ << QLatin1Char('[') + name + QLatin1Char(']');
    }
    ~SectionWriter() { lines_ << QString(); }
    // A copy would write a second closing blank line when it is destroyed.
    SectionWriter(const SectionWriter&) = delete;
    SectionWriter& operator=(const SectionWriter&) = delete;

    void key(const QString& name, const QString& value) {
        // Only the value passes through oneLine, so a name must not contain a line break or an
        // equals sign itself.
        lines_ << name + QLatin1Char('=') + oneLine(value);
    }
    // Numbered keys name0, name1, ...; an empty list writes none.
    void list(const QString& name, const QStringList& items) {
        for (qsizetype i = 0; i < items.size(); ++i) key(name + QString::number(i), items.at(i));
    }

  private:
    // A reference to the caller's list, which must outlive the writer because the destructor still
    // appends to it.
    QStringList& lines_;
};

}  // namespace

QStringList infoFileLines(const InfoFileOrigin& origin, const DeviceInfoValues& values) {
    QStringList lines;
    {
        // The braces around each writer matter: they close one section before the next opens. In a
        // single scope, all the blank lines would be appended together at the end.
        SectionWriter system(lines, QStringLiteral("System"));
        system.key(QStringLiteral("Program"), origin.program);
        system.key(QStringLiteral("Path"), origin.path);
        system.key(QStringLiteral("Date"), origin.date);
        system.key(QStringLiteral("Time"), origin.time);
        system.key(QStringLiteral("Filename"), origin.fileName);
    }
    {
        SectionWriter display(lines, QStringLiteral("Display"));
        display.key(QStringLiteral("Display_Pixels"), values.displayPixels);
        display.key(QStringLiteral("Display_Width"), values.displayWidth);
        display.key(QStringLiteral("Display_Height"), values.displayHeight);
        display.key(QStringLiteral("Display_IcomFont"), values.displayIconFont);
        display.list(QStringLiteral("Display_Fonts"), values.displayFonts);
    }
    {
        SectionWriter printer(lines, QStringLiteral("Printer"));
        printer.key(QStringLiteral("Printer_Pixels"), values.printerPixels);
        printer.key(QStringLiteral("Printer_Width"), values.printerWidth);
        printer.key(QStringLiteral("Printer_Height"), values.printerHeight);
        printer.key(QStringLiteral("Printer_Paper_Width"), values.paperWidth);
        printer.key(QStringLiteral("Printer_Paper_Height"), values.paperHeight);
        printer.key(QStringLiteral("Printer_Yohaku_Left"), values.marginLeft);
        printer.key(QStringLiteral("Printer_Yohaku_Top"), values.marginTop);
        printer.key(QStringLiteral("Printer_Paper"), values.paper);
        printer.key(QStringLiteral("Printer_NowName"), values.paperNowName);
        printer.list(QStringLiteral("Printer_Names"), values.printerNames);
        printer.list(QStringLiteral("Printer_PaperNames"), values.paperNames);
        printer.list(QStringLiteral("Printer_Fonts"), values.printerFonts);
    }
    {
        // This block too closes before the return, so the returned list already includes the final
        // blank line.
        SectionWriter end(lines, QStringLiteral("EndOfFile"));
        end.key(QStringLiteral("ProgramName"), QStringLiteral("Vexmira"));
    }
    return lines;
}

QByteArray infoFileBytes(const QStringList& lines) {
    QString text;
    // Every line, the last included, ends in CR LF on all platforms.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // The byte order mark is requested explicitly, since naming the little-endian form does not
    // add one by itself.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // encode() returns a proxy that converts only when it is turned into a QByteArray. Naming that
    // type here makes the conversion happen before hasError is asked; with auto the check would
    // come too early.
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) throw Error(QStringLiteral("情報ファイルの文字を変換できません"));
    return bytes;
}

QString infoBackupName(const QString& fileName) {
    return withExtension(fileName, QStringLiteral(".$$$"));
}

void writeInfoFile(const QString& fileName, const InfoFileOrigin& origin,
                   const DeviceInfoValues& values) {
    // The arguments are evaluated before the call, so if the encoding throws, neither the existing
    // file nor its backup has been touched.
    replaceFileKeepingBackup(fileName, infoBackupName(fileName),
                             infoFileBytes(infoFileLines(origin, values)));
}

}  // namespace vex
