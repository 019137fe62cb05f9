#include "platform/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/printer_setup_dialog.h"

namespace vex {

QString qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

std::optional<QString> runFileDialog(const FileDialogSettings& settings, QWidget* parent,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, settings.title, settings.initialDir);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilters(settings.filter));
    dialog.setDefaultSuffix(settings.defaultExtension);
    if (!settings.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!settings.fileName.isEmpty()) dialog.selectFile(settings.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

bool QtDialogs::printerSetup(Printer& printer, QWidget* parent) {
    // Printers come and go while the program runs; the list is read again
    // here rather than at every drawing.
    printer.Refresh();
    PrinterSetupDialog dialog(printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    applyPrinterChoice(printer, dialog.choice());
    return true;
}

std::optional<TColor> QtDialogs::chooseColor(TColor initial, QWidget* parent) {
    const QColor start(redOf(initial), greenOf(initial), blueOf(initial));
    const QColor chosen = QColorDialog::getColor(start, parent);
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
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// A warning is acknowledged with a single Yes button.
void QtDialogs::warningBox(const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.exec();
}

}  // namespace vex
