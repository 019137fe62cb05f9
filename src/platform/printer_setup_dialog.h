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

    PrinterChoice choice() const;

    QComboBox* printerBox() const { return printers_; }
    QComboBox* paperBox() const { return papers_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }

private:
    // Lists the papers of printer `index`, keeping the chosen paper when
    // that printer offers it too.
    void showPapers(int index);

    const Printer& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

}  // namespace vex
