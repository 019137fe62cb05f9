#include "platform/qt_dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include "platform/dialog_opening.h"
#include "platform/printer_setup_dialog.h"
#include "platform/shown_text.h"

namespace vex {

QString qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts.at(i);
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses that end a filter's
        // name; a name that already shows them is used as it is.
        if (name.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << name;
        else
            filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

void keepNoToolkitSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QProcess::nullDevice());
    }
}

QString missingFolderMessage(const QString& folder) {
    return QStringLiteral("%1\nフォルダーが存在しません。\nフォルダー名を確認してください。")
        .arg(shownFileName(folder));
}

namespace {

// The folder of a file name chosen to be saved, when that folder does not
// exist.
std::optional<QString> missingFolderOf(const QString& fileName) {
    const QDir folder = QFileInfo(fileName).absoluteDir();
    if (folder.exists()) return std::nullopt;
    return folder.absolutePath();
}

// A file dialog whose save mode refuses a name in a folder that does not
// exist: it says so and stays open, as the save would fail later.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (acceptMode() == AcceptSave && !selectedFiles().isEmpty()) {
            if (const auto folder = missingFolderOf(selectedFiles().constFirst())) {
                QMessageBox::warning(this, windowTitle(), missingFolderMessage(*folder));
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<QString> runFileDialog(const FileDialogSettings& settings, QWidget* parent,
                                     QFileDialog::AcceptMode mode) {
    keepNoToolkitSettings();
    FileDialog dialog(dialogOwner(parent), settings.title, settings.initialDir);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilters(settings.filter));
    dialog.setDefaultSuffix(settings.defaultExtension);
    if (!settings.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!settings.fileName.isEmpty()) dialog.selectFile(settings.fileName);
    // What the user types goes into the file name (Qt's own dialog; a
    // desktop's dialog takes the focus itself).
    openWithFocus(dialog, dialog.findChild<QWidget*>(QStringLiteral("fileNameEdit")));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        // A dialog of the desktop's own (which does not run accept() above)
        // is asked again.
        const auto folder = mode == QFileDialog::AcceptSave ? missingFolderOf(chosen) : std::nullopt;
        if (!folder) return chosen;
        QMessageBox::warning(&dialog, dialog.windowTitle(), missingFolderMessage(*folder));
    }
}

}  // namespace

bool QtDialogs::printerSetup(Printer& printer, QWidget* parent) {
    // Printers come and go while the program runs; the list is read again
    // here rather than at every drawing.
    printer.Refresh();
    PrinterSetupDialog dialog(printer, dialogOwner(parent));
    openWithFocus(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    applyPrinterChoice(printer, dialog.choice());
    return true;
}

std::optional<TColor> QtDialogs::chooseColor(TColor initial, QWidget* parent) {
    keepNoToolkitSettings();
    const QColor start(redOf(initial), greenOf(initial), blueOf(initial));
    const QColor chosen = QColorDialog::getColor(start, dialogOwner(parent));
    if (!chosen.isValid()) return std::nullopt;
    return rgbColor(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<QString> QtDialogs::saveFileName(const FileDialogSettings& settings, QWidget* parent) {
    return runFileDialog(settings, parent, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::openFileName(const FileDialogSettings& settings, QWidget* parent) {
    return runFileDialog(settings, parent, QFileDialog::AcceptOpen);
}

void QtDialogs::errorBox(const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, caption, shownMessage(text), QMessageBox::Ok, dialogOwner(parent));
    openWithFocus(box, box.button(QMessageBox::Ok));
    box.exec();
}

// A warning is acknowledged with a single Yes button.
void QtDialogs::warningBox(const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, caption, shownMessage(text), QMessageBox::Yes, dialogOwner(parent));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    openWithFocus(box, box.button(QMessageBox::Yes));
    box.exec();
}

}  // namespace vex
