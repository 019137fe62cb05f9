#include "platform/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/error.h"
#include "platform/print_option_names.h"
#include "platform/shown_text.h"

namespace vex {

PrinterSetupDialog::PrinterSetupDialog(const Printer& printer, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      printers_(new QComboBox(this)),
      papers_(new QComboBox(this)),
      portrait_(new QRadioButton(QStringLiteral("縦(&O)"), this)),
      landscape_(new QRadioButton(QStringLiteral("横(&A)"), this)),
      colorModes_(new QComboBox(this)),
      qualities_(new QComboBox(this)) {
    setObjectName(QStringLiteral("PrinterSetupDialog1"));
    setWindowTitle(QStringLiteral("印刷設定"));
    setModal(true);
    printers_->setObjectName(QStringLiteral("PrinterName"));
    papers_->setObjectName(QStringLiteral("PaperSize"));
    portrait_->setObjectName(QStringLiteral("Portrait"));
    landscape_->setObjectName(QStringLiteral("Landscape"));
    colorModes_->setObjectName(QStringLiteral("ColorMode"));
    qualities_->setObjectName(QStringLiteral("Quality"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ名(&N):"), printers_);
    form->addRow(QStringLiteral("用紙サイズ(&Z):"), papers_);
    form->addRow(QStringLiteral("カラー(&C):"), colorModes_);
    form->addRow(QStringLiteral("印刷品質(&Q):"), qualities_);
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

    showPrinters();
    papers_->addItems(printer.PaperNamesOf(printer.PrinterIndex()));
    papers_->setCurrentIndex(static_cast<int>(papers_->findText(printer.currentPaperName())));
    (printer.orientation() == Orientation::Landscape ? landscape_ : portrait_)->setChecked(true);
    for (const QString& mode : printer.colorModes()) colorModes_->addItem(colorModeName(mode), mode);
    colorModes_->setCurrentIndex(colorModes_->findData(printer.colorMode()));
    for (const QString& quality : printer.qualities()) qualities_->addItem(qualityName(quality), quality);
    qualities_->setCurrentIndex(qualities_->findData(printer.quality()));
    colorModes_->setEnabled(colorModes_->count() > 1);
    qualities_->setEnabled(qualities_->count() > 1);
    connect(printers_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Another printer's facts may have to be asked of it (a printer on
        // the network); when it does not answer, its lists stay empty and
        // the dialog says why.
        try {
            showPapers(index);
            showOptions(index);
        } catch (const PrinterError& error) {
            papers_->clear();
            colorModes_->clear();
            qualities_->clear();
            papers_->setPlaceholderText(error.message());
        }
    });
    listener_ = printer.addPrintersListener([this] { showPrinters(); });
}

PrinterSetupDialog::~PrinterSetupDialog() { printer_.removePrintersListener(listener_); }

void PrinterSetupDialog::showPrinters() {
    // The entries stand at the printer object's indexes; a printer found on
    // the network is marked as such.
    const QString chosen = printers_->count() > 0 ? printers_->currentData().toString() : QString();
    const QStringList names = printer_.Printers();
    const QSignalBlocker quiet(printers_);
    printers_->clear();
    for (int i = 0; i < names.size(); ++i) {
        // A printer announced on the network names itself: its name is
        // shown with its control characters written out.
        const QString shown = printer_.isNetworkPrinter(i)
                                  ? QStringLiteral("%1 (ネットワーク)").arg(shownText(names.at(i)))
                                  : shownText(names.at(i));
        printers_->addItem(shown, names.at(i));
    }
    const int keep = chosen.isEmpty() ? -1 : static_cast<int>(names.indexOf(chosen));
    printers_->setCurrentIndex(keep >= 0 ? keep : printer_.PrinterIndex());
}

void PrinterSetupDialog::showOptions(int index) {
    const QString mode = colorModes_->currentData().toString();
    const QString quality = qualities_->currentData().toString();
    colorModes_->clear();
    qualities_->clear();
    if (index < 0) return;
    const QStringList modes = printer_.colorModesOf(index);
    for (const QString& each : modes) colorModes_->addItem(colorModeName(each), each);
    const int keepMode = modes.contains(QLatin1String("color")) ? static_cast<int>(modes.indexOf(QLatin1String("color")))
                                                                : static_cast<int>(modes.indexOf(mode));
    colorModes_->setCurrentIndex(keepMode >= 0 ? keepMode : (modes.isEmpty() ? -1 : 0));
    const QStringList qualities = printer_.qualitiesOf(index);
    for (const QString& each : qualities) qualities_->addItem(qualityName(each), each);
    int keepQuality = static_cast<int>(qualities.indexOf(quality));
    if (keepQuality < 0) keepQuality = static_cast<int>(qualities.indexOf(QLatin1String("normal")));
    qualities_->setCurrentIndex(keepQuality >= 0 ? keepQuality : (qualities.isEmpty() ? -1 : 0));
    colorModes_->setEnabled(colorModes_->count() > 1);
    qualities_->setEnabled(qualities_->count() > 1);
}

void PrinterSetupDialog::showPapers(int index) {
    const QString chosen = papers_->currentText();
    papers_->clear();
    papers_->setPlaceholderText(QString());
    if (index < 0) return;
    papers_->addItems(printer_.PaperNamesOf(index));
    const int keep = papers_->findText(chosen);
    papers_->setCurrentIndex(keep >= 0 ? keep : (papers_->count() > 0 ? 0 : -1));
}

PrinterChoice PrinterSetupDialog::choice() const {
    return PrinterChoice{printers_->currentIndex(), papers_->currentText(),
                         landscape_->isChecked() ? Orientation::Landscape : Orientation::Portrait,
                         colorModes_->currentData().toString(), qualities_->currentData().toString()};
}

}  // namespace vex
