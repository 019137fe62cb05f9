// The main window's proof view: the switches of the 設定 menu that draw the
// sheets on the screen as the printer would print them.
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "app/main_window.h"
#include "app/window_pages.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/icc_profile.h"
#include "colour_proof/proof_canvas.h"
#include "device/device_info_page.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "platform/printer.h"
#include "platform/shown_text.h"
#include "widgets/column_list_box.h"
#include "widgets/note_columns_delegate.h"
#include "widgets/paint_box.h"

namespace vex {

void MainWindow::showProofView() {
    const bool on = proofView_.active() != nullptr;
    commands_.proofViewItem->setChecked(on);
    commands_.proofViewButton->setChecked(on);
    commands_.gamutMarksItem->setChecked(proofView_.gamutMarks());
    const ProofSettings settings = proofView_.settings();
    for (int i = 0; i < 4; ++i)
        commands_.intentItems[i]->setChecked(static_cast<int>(settings.intent) == i);
    commands_.blackPointItem->setChecked(settings.blackPointCompensation);
    for (PaintBox* box : findChildren<PaintBox*>()) box->update();
    // The colour lists show each colour's difference from its proof, in
    // columns that widen their rows.
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>()) {
        if (auto* box = qobject_cast<ColumnListBox*>(list)) {
            box->notesChanged();
        } else if (dynamic_cast<NoteColumnsDelegate*>(list->itemDelegate())) {
            list->doItemsLayout();
        }
        list->viewport()->update();
    }
    if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab)) info->showProofProfile();
    showProofSummary();
}

void MainWindow::showProofSummary() {
    const QString summary = proofSummary(context_);
    // The sheets may shorten the profile's name; here it is whole.
    for (PaintBox* box : findChildren<PaintBox*>()) box->setToolTip(summary);
    // Said once when it changes; the hints of the controls take the status
    // bar back as the pointer moves, and the sheet's tooltip keeps it.
    if (!summary.isEmpty() && summary != shownProofSummary_)
        statusBar_->showMessage(QString(summary).replace(QLatin1Char('\n'), QStringLiteral("　")));
    shownProofSummary_ = summary;
}

void MainWindow::remakeProofView() {
    if (!proofView_.active()) return;
    proofView_.turnOff();
    proofView_.turnOn(this, this, [this] { showProofView(); });
    showProofView();
}

void MainWindow::followPrinterWithProof() {
    const QString printer = shownText(context_.printer().PrinterName());
    proofView_.turnOff();
    proofView_.turnOn(
        this, this,
        [this, printer] {
            showProofView();
            statusBar_->showMessage(QStringLiteral("色校正をプリンタ %1 のプロファイル「%2」に切り替えました")
                                        .arg(printer, proofView_.profile() ? proofView_.profile()->name : QString()));
        },
        [this, printer](std::exception_ptr error) {
            showProofView();
            statusBar_->showMessage(QStringLiteral("プリンタ %1 の色校正を表示できないため、色校正の表示を終えました: %2")
                                        .arg(printer, shownMessage(exceptionMessage(error))
                                                          .replace(QLatin1Char('\n'), QStringLiteral("　"))));
        });
    showProofView();
}

void MainWindow::onPrinterProfileClicked() {
    const QString printer = context_.printer().PrinterName();
    const QString chosen = proofView_.chosenProfiles().fileFor(printer);
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－プリンタのプロファイル");
    settings.filter = QStringLiteral("ICC プロファイル(*.icc;*.icm)|*.icc;*.icm|すべて(*.*)|*.*");
    settings.initialDir = chosen.isEmpty() ? QString() : QFileInfo(chosen).absolutePath();
    settings.fileName = chosen.isEmpty() ? QString() : QFileInfo(chosen).fileName();
    settings.overwritePrompt = false;
    const std::optional<QString> file = context_.dialogs().openFileName(settings, this);
    if (!file) return;
    // Only a profile that can stand for a printer is remembered; the error
    // report says why another is not.
    loadPrinterProfile(*file);
    proofView_.chosenProfiles().remember(printer, *file);
    remakeProofView();
}

void MainWindow::onForgetPrinterProfileClicked() {
    proofView_.chosenProfiles().forget(context_.printer().PrinterName());
    remakeProofView();
}

void MainWindow::onProofViewClicked() {
    if (proofView_.active()) {
        proofView_.turnOff();
    } else {
        proofView_.turnOn(this, this, [this] { showProofView(); });
    }
    // Until the profile is found the item shows the view as it is.
    showProofView();
}

void MainWindow::onGamutMarksClicked() {
    proofView_.setGamutMarks(!proofView_.gamutMarks());
    showProofView();
}

void MainWindow::onIntentClicked(RenderingIntent intent) {
    ProofSettings settings = proofView_.settings();
    settings.intent = intent;
    proofView_.setSettings(settings, this);
    showProofView();
}

void MainWindow::onBlackPointClicked() {
    ProofSettings settings = proofView_.settings();
    settings.blackPointCompensation = !settings.blackPointCompensation;
    proofView_.setSettings(settings, this);
    showProofView();
}

}  // namespace vex
