#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vex {

// What the information page's controls hold, field by field.
struct DeviceInfoValues {
    QString displayPixels;     // ESpixels
    QString displayWidth;      // ESwidth
    QString displayHeight;     // ESheight
    QString displayIconFont;   // ESicon
    QStringList displayFonts;  // LBscreen
    QString printerPixels;     // EPpixels
    QString printerWidth;      // EPwidth
    QString printerHeight;     // EPheight
    QString paperWidth;        // EPpaperwidth
    QString paperHeight;       // EPpaperheight
    QString marginLeft;        // EPyohakuL
    QString marginTop;         // EPyohakuY
    QString paper;             // EPpaper
    QString paperNowName;      // text of Eppapername
    QStringList printerNames;  // CBPname
    QStringList paperNames;    // Eppapername
    QStringList printerFonts;  // LBprinter
};

// The program and the moment the report is written.
struct InfoFileOrigin {
    QString program;   // the program's file name, without folder
    QString path;      // the program's folder, ending with a separator
    QString date;      // short date format
    QString time;      // long time format
    QString fileName;  // the full name of the file being written
};

// The report as lines: "[System]", "[Display]", "[Printer]" and
// "[EndOfFile]" with their keys, each section followed by an empty line.
QStringList infoFileLines(const InfoFileOrigin& origin, const DeviceInfoValues& values);

// The file's bytes: UTF-16 little-endian with byte-order mark, every line
// ending with CR LF.
QByteArray infoFileBytes(const QStringList& lines);

// The backup kept beside an information file: its extension replaced by
// ".$$$".
QString infoBackupName(const QString& fileName);

// Writes the report under `fileName`, keeping the previous content under
// the backup name. Throws Error when the file cannot be written; the
// previous content is never lost.
void writeInfoFile(const QString& fileName, const InfoFileOrigin& origin,
                   const DeviceInfoValues& values);

}  // namespace vex
