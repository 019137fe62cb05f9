#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "platform/printer_choice.h"

class QComboBox;
class QRadioButton;

namespace vex {

// The printer setup dialog: the printer, one of its papers and the
// orientation, preset to the printer object's current ones. It changes
// nothing itself; choice() is what the user chose.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrinterSetupDialog(const Printer& printer, QWidget* parent = nullptr);
    ~PrinterSetupDialog() override;

    PrinterChoice choice() const;

    QComboBox* printerBox() const { return printers_; }
    QComboBox* paperBox() const { return papers_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }
    QComboBox* colorModeBox() const { return colorModes_; }
    QComboBox* qualityBox() const { return qualities_; }

private:
    // Lists the papers of printer `index`, keeping the chosen paper when
    // that printer offers it too.
    void showPapers(int index);
    // Lists the colour modes and qualities of printer `index`, keeping the
    // chosen ones where it offers them; colour first on a colour printer.
    void showOptions(int index);
    // Brings the printer list up to date when the network search found or
    // lost a printer: entries are inserted and removed around the others,
    // never the list rebuilt, so that the chosen and the highlighted entry
    // stay on the same printer while the list is open; the chosen printer
    // stays listed even when it has left.
    void showPrinters();
    // The printer object's index of printer list entry `entry`; -1 when
    // that printer is no longer among its printers.
    int printerIndexOf(int entry) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Type-ahead in the closed printer list: the keys typed in quick
    // succession name a printer; the entry of that very name is chosen,
    // else the first whose name begins so.
    bool typeAhead(const QString& text);

    const Printer& printer_;
    QString typed_;
    QElapsedTimer sinceTyped_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QComboBox* colorModes_;
    QComboBox* qualities_;
    int listener_ = 0;
};

}  // namespace vex
