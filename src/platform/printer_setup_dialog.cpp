/*
 * Shows a printer's settings in a dialog and hands back the user's selection as a PrinterChoice,
 * without changing the printer. Each entry of the printer list carries the raw printer name as its
 * data, and the index is looked up from that name when needed. Selecting another printer refills
 * the papers, colour modes and qualities; a change in the printer object's own list runs
 * showPrinters, which updates the entries in place. The printer object must outlive the dialog,
 * whose destructor still uses it.
 */
#include "platform/printer_setup_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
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
#include "platform/printer_list_order.h"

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

    // All boxes are filled before the change handler is connected, so the presets taken from the
    // printer are not replaced by the handler's own picks.
    showPrinters();
    papers_->addItems(printer.PaperNamesOf(printer.PrinterIndex()));
    // A current paper missing from the list gives -1, which leaves the box without a selection.
    papers_->setCurrentIndex(static_cast<int>(papers_->findText(printer.currentPaperName())));
    (printer.orientation() == Orientation::Landscape ? landscape_ : portrait_)->setChecked(true);
    // The entry shows the translated name and carries the keyword as data; choice() returns the
    // keyword.
    for (const QString& mode : printer.colorModes()) colorModes_->addItem(colorModeName(mode), mode);
    colorModes_->setCurrentIndex(colorModes_->findData(printer.colorMode()));
    for (const QString& quality : printer.qualities()) qualities_->addItem(qualityName(quality), quality);
    qualities_->setCurrentIndex(qualities_->findData(printer.quality()));
    // With one mode or none there is nothing to choose.
    colorModes_->setEnabled(colorModes_->count() > 1);
    qualities_->setEnabled(qualities_->count() > 1);
    connect(printers_, &QComboBox::currentIndexChanged, this, [this](int entry) {
        const int index = printerIndexOf(entry);
        // Another printer's facts may have to be asked of it (a printer on
        // the network); when it does not answer, its lists stay empty and
        // the dialog says why.
        try {
            showPapers(index);
            showOptions(index);
        } catch (const PrinterError& error) {
            // showPapers may have succeeded before showOptions threw, so all three boxes are
            // emptied. The placeholder is visible because the paper box then has no selection.
            papers_->clear();
            colorModes_->clear();
            qualities_->clear();
            papers_->setPlaceholderText(error.message());
        }
    });
    listener_ = printer.addPrintersListener([this] { showPrinters(); });
    // The filter sees key presses before the combo box does, so typeAhead replaces the box's own
    // keyboard search.
    printers_->installEventFilter(this);
}

bool PrinterSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == printers_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the mask, so capitals count as typing, while shortcuts with Ctrl, Alt or
        // Meta pass through.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Keys without printable text, such as the arrows and Enter, go on to the box, as does a
        // key typeAhead declines.
        if (plain && !key->text().isEmpty() && key->text().at(0).isPrint() && typeAhead(key->text())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool PrinterSetupDialog::typeAhead(const QString& text) {
    // The timer is invalid until the first key. After that, a pause longer than the system's
    // keyboard interval begins a new name.
    if (!sinceTyped_.isValid() || sinceTyped_.hasExpired(QApplication::keyboardInputInterval())) typed_.clear();
    // A space that begins nothing opens the list, as it does in any list.
    if (typed_.isEmpty() && text.trimmed().isEmpty()) return false;
    // Restarted at each key, so the limit applies between two keys and not to the whole name.
    sinceTyped_.start();
    typed_ += text;
    int found = -1;
    // The full match gets a pass of its own, because a longer name may stand earlier: with "Lab 2"
    // listed before "Lab", typing "lab" must end on "Lab". Both passes compare the raw name, not
    // the shown text.
    for (int entry = 0; entry < printers_->count() && found < 0; ++entry) {
        if (printers_->itemData(entry).toString().compare(typed_, Qt::CaseInsensitive) == 0) found = entry;
    }
    for (int entry = 0; entry < printers_->count() && found < 0; ++entry) {
        if (printers_->itemData(entry).toString().startsWith(typed_, Qt::CaseInsensitive)) found = entry;
    }
    // This emits the change signal, so the papers and options follow the typed selection.
    if (found >= 0) printers_->setCurrentIndex(found);
    // Keys that name no printer change nothing.
    return true;
}

// The listener captures this dialog, so it must be gone before the dialog is.
PrinterSetupDialog::~PrinterSetupDialog() { printer_.removePrintersListener(listener_); }

void PrinterSetupDialog::showPrinters() {
    const QStringList names = printer_.Printers();
    QList<ListedPrinter> listed;
    // The network flag is asked by position in Printers(), so it is collected before sorting
    // changes the positions.
    for (int i = 0; i < names.size(); ++i) listed.append({names.at(i), printer_.isNetworkPrinter(i)});
    const QList<ListedPrinter> order = printerListOrder(listed, builtInPrinterName());
    // The entries carry the printer's name; the index of the printer object
    // is looked up when it is needed, as the printer object's list changes
    // under the dialog.
    const QSignalBlocker quiet(printers_);
    // Insertions and removals shift the current index; with signals on, that would refill the
    // papers and options and lose what the user had chosen. An empty box marks the first filling.
    const bool first = printers_->count() == 0;
    const QString chosen = printers_->currentData().toString();
    // Runs from the end, so a removal does not shift the entries still to be checked.
    for (int entry = printers_->count() - 1; entry >= 0; --entry) {
        const QString name = printers_->itemData(entry).toString();
        if (name != chosen && !names.contains(name)) printers_->removeItem(entry);
    }
    int at = 0;  // where the next printer of `order` belongs
    // Existing entries stay and new ones go in between: with A and C listed and the order A, B, C,
    // A sets `at` to 1, B is inserted there, and C is then found at 2.
    for (const ListedPrinter& printer : order) {
        // A printer announced on the network names itself: its name is
        // shown with its control characters written out.
        const QString shown = printer.network ? QStringLiteral("%1 (ネットワーク)").arg(shownText(printer.name))
                                              : shownText(printer.name);
        const int entry = printers_->findData(printer.name);
        if (entry >= 0) {
            // The text of a listed printer changes when its network flag does.
            if (printers_->itemText(entry) != shown) printers_->setItemText(entry, shown);
            at = entry + 1;
        } else {
            printers_->insertItem(at, shown, printer.name);
            ++at;
        }
    }
    // The dialog opens on the printer in use.
    if (first) printers_->setCurrentIndex(printer_.PrinterIndex() >= 0 ? printers_->findData(printer_.PrinterName()) : -1);
}

int PrinterSetupDialog::printerIndexOf(int entry) const {
    if (entry < 0) return -1;
    // Gives -1 as well when the name has left the printer object's list.
    return static_cast<int>(printer_.Printers().indexOf(printers_->itemData(entry).toString()));
}

void PrinterSetupDialog::showOptions(int index) {
    // Both keywords are read before the boxes are cleared, as clearing loses them.
    const QString mode = colorModes_->currentData().toString();
    const QString quality = qualities_->currentData().toString();
    colorModes_->clear();
    qualities_->clear();
    if (index < 0) return;
    const QStringList modes = printer_.colorModesOf(index);
    for (const QString& each : modes) colorModes_->addItem(colorModeName(each), each);
    // Colour wins even over a chosen "monochrome". Without it the previous mode is kept if
    // offered, else the first one is taken.
    const int keepMode = modes.contains(QLatin1String("color")) ? static_cast<int>(modes.indexOf(QLatin1String("color")))
                                                                : static_cast<int>(modes.indexOf(mode));
    colorModes_->setCurrentIndex(keepMode >= 0 ? keepMode : (modes.isEmpty() ? -1 : 0));
    const QStringList qualities = printer_.qualitiesOf(index);
    for (const QString& each : qualities) qualities_->addItem(qualityName(each), each);
    int keepQuality = static_cast<int>(qualities.indexOf(quality));
    // With "high" chosen and only "draft" and "normal" offered, "normal" is selected; without
    // "normal" it is the first quality.
    if (keepQuality < 0) keepQuality = static_cast<int>(qualities.indexOf(QLatin1String("normal")));
    qualities_->setCurrentIndex(keepQuality >= 0 ? keepQuality : (qualities.isEmpty() ? -1 : 0));
    colorModes_->setEnabled(colorModes_->count() > 1);
    qualities_->setEnabled(qualities_->count() > 1);
}

void PrinterSetupDialog::showPapers(int index) {
    const QString chosen = papers_->currentText();
    papers_->clear();
    // Removes the reason a previous printer's failure may have left here.
    papers_->setPlaceholderText(QString());
    if (index < 0) return;
    papers_->addItems(printer_.PaperNamesOf(index));
    const int keep = papers_->findText(chosen);
    // Falls back to the first paper, or to no selection when the printer lists none.
    papers_->setCurrentIndex(keep >= 0 ? keep : (papers_->count() > 0 ? 0 : -1));
}

PrinterChoice PrinterSetupDialog::choice() const {
    const int index = printerIndexOf(printers_->currentIndex());
    // A printer that left the network while it was chosen here is not
    // replaced by another.
    if (index < 0 && printers_->currentIndex() >= 0) {
        throw PrinterError(QStringLiteral("%1 はネットワーク上に見つからなくなりました。")
                               .arg(printers_->currentData().toString()));
    }
    // An empty box gives an empty string, which applyPrinterChoice takes as leaving that setting
    // as it is.
    return PrinterChoice{index, papers_->currentText(),
                         landscape_->isChecked() ? Orientation::Landscape : Orientation::Portrait,
                         colorModes_->currentData().toString(), qualities_->currentData().toString()};
}

}  // namespace vex
