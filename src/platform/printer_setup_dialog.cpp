#include "platform/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vex {

PrinterSetupDialog::PrinterSetupDialog(const Printer& printer, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      printers_(new QComboBox(this)),
      papers_(new QComboBox(this)),
      portrait_(new QRadioButton(QStringLiteral("縦(&O)"), this)),
      landscape_(new QRadioButton(QStringLiteral("横(&A)"), this)) {
    setObjectName(QStringLiteral("PrinterSetupDialog1"));
    setWindowTitle(QStringLiteral("印刷設定"));
    setModal(true);
    printers_->setObjectName(QStringLiteral("PrinterName"));
    papers_->setObjectName(QStringLiteral("PaperSize"));
    portrait_->setObjectName(QStringLiteral("Portrait"));
    landscape_->setObjectName(QStringLiteral("Landscape"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ名(&N):"), printers_);
    form->addRow(QStringLiteral("用紙サイズ(&Z):"), papers_);
    auto* orientation = new QGroupBox(QStringLiteral("印刷の向き"), this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    printers_->addItems(printer.Printers());
    printers_->setCurrentIndex(printer.PrinterIndex());
    papers_->addItems(printer.PaperNamesOf(printer.PrinterIndex()));
    papers_->setCurrentIndex(static_cast<int>(papers_->findText(printer.currentPaperName())));
    (printer.orientation() == Orientation::Landscape ? landscape_ : portrait_)->setChecked(true);
    connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::showPapers);
}

void PrinterSetupDialog::showPapers(int index) {
    const QString chosen = papers_->currentText();
    papers_->clear();
    if (index < 0) return;
    papers_->addItems(printer_.PaperNamesOf(index));
    const int keep = papers_->findText(chosen);
    papers_->setCurrentIndex(keep >= 0 ? keep : (papers_->count() > 0 ? 0 : -1));
}

PrinterChoice PrinterSetupDialog::choice() const {
    return PrinterChoice{printers_->currentIndex(), papers_->currentText(),
                         landscape_->isChecked() ? Orientation::Landscape : Orientation::Portrait};
}

}  // namespace vex
