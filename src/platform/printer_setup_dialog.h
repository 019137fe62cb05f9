#pragma once

#include <QDialog>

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
    // Lists the printers again after the network search found or lost one,
    // keeping the chosen printer.
    void showPrinters();

    const Printer& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QComboBox* colorModes_;
    QComboBox* qualities_;
    int listener_ = 0;
};

}  // namespace vex
