// What the information page writes: the information file from the page's
// controls as they stand, saved under a chosen name, viewed, or printed.
#include "device/device_info_page.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTime>
#include <QUrl>

#include "device/info_page_controls.h"
#include "files/file_replace.h"
#include "files/program_folders.h"
#include "files/text_file.h"
#include "platform/app_context.h"
#include "platform/dialogs.h"
#include "platform/locale_format.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/text_printer.h"

namespace vex {

using namespace info_page;

// Every value is the control's text, copied without parsing, so an emptied field becomes an empty
// value and a typed one is recorded unchecked.
DeviceInfoValues DeviceInfoPage::values() const {
    DeviceInfoValues v;
    v.displayPixels = screenResolution_->text();
    v.displayWidth = screenWidth_->text();
    v.displayHeight = screenHeight_->text();
    v.displayIconFont = iconFont_->text();
    v.displayFonts = itemsOf(*screenFonts_);
    v.printerPixels = printerResolution_->text();
    v.printerWidth = printableWidth_->text();
    v.printerHeight = printableHeight_->text();
    v.paperWidth = paperWidth_->text();
    v.paperHeight = paperHeight_->text();
    v.marginLeft = marginLeft_->text();
    v.marginTop = marginTop_->text();
    v.paper = paperSize_->text();
    // Only the name now shown in the box; the whole list goes into paperNames below.
    v.paperNowName = paperNames_->currentText();
    v.printerNames = itemsOf(*printerNames_);
    v.paperNames = itemsOf(*paperNames_);
    v.printerFonts = itemsOf(*printerFonts_);
    return v;
}

QString DeviceInfoPage::programFolder() const {
    return QFileInfo(programFilePath_).absolutePath();
}

QString DeviceInfoPage::ownFileName(const QString& extension) const {
    // The extension is applied to the full path first and only the last component is kept, so the
    // folder comes from ownFilesFolder alone.
    const QString name = QFileInfo(withExtension(programFilePath_, extension)).fileName();
    return ownFilesFolder(programFolder()) + QLatin1Char('/') + name;
}

// Returns true whenever it returns at all; a failed conversion leaves as an exception from
// writeInfoFile, so callers do not test the result.
bool DeviceInfoPage::WriteInfoFile(const QString& fileName) {
    InfoFileOrigin origin;
    origin.program = QFileInfo(programFilePath_).fileName();
    origin.path = QDir::toNativeSeparators(programFolder());
    if (!origin.path.endsWith(QDir::separator())) origin.path += QDir::separator();
    origin.date = shortDateText(QDate::currentDate());
    origin.time = longTimeText(QTime::currentTime());
    // The name goes into the file just as the caller gave it, without the native separators that
    // the path above gets.
    origin.fileName = fileName;
    writeInfoFile(fileName, origin, values());
    return true;
}

void DeviceInfoPage::saveInfoFileAs() {
    FileDialogSettings settings;
    settings.title = QStringLiteral("色見本の印刷－情報の保存");
    settings.filter = QStringLiteral("ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*");
    settings.defaultExtension = QStringLiteral("txt");
    settings.initialDir = saveDialogFolder(programFolder());
    settings.overwritePrompt = true;
    const std::optional<QString> name = context_.dialogs().saveFileName(settings, window());
    // No name means the dialog gave none, and nothing is written.
    if (!name) return;
    WriteInfoFile(*name);
}

void DeviceInfoPage::viewInfoFile() {
    const QString name = ownFileName(QStringLiteral(".inf"));
    // Written afresh before opening, so the viewer shows the controls as they are now and not an
    // earlier file.
    WriteInfoFile(name);
    // A file address: the desktop's text viewer gets the name as one
    // argument, whatever characters it holds.
    context_.shell().open(QUrl::fromLocalFile(name));
}

void DeviceInfoPage::PrintDeviceInfo() {
    Printer& printer = context_.printer();
    // Leaving here comes before any change: no file is written and the window keeps its title.
    if (!context_.dialogs().printerSetup(printer, window())) return;
    // The page keeps what it showed (the file describes that), but the
    // window names the printer that this print goes to.
    context_.printerChanged();
    // The extension is in capitals here and in small letters in viewInfoFile, so where file names
    // are case-sensitive the two commands write two separate files.
    const QString name = ownFileName(QStringLiteral(".INF"));
    WriteInfoFile(name);
    // The print is made from the file read back, not from the controls, so paper and file carry
    // the same lines.
    const QStringList lines = readTextFileLines(name);
    TextPrinter output(printer);
    for (const QString& line : lines) output.writeLine(line);
    output.close();
}

}  // namespace vex
