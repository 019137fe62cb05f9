// The main window's proof view: the switches of the 設定 menu that draw the
// sheets on the screen as the printer would print them.
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "app/main_window.h"
#include "app/window_pages.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/icc_profile.h"
#include "device/device_info_page.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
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
    // The colour lists show each colour's difference from its proof.
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>()) list->viewport()->update();
    if (auto* info = builtPage<DeviceInfoPage>(DeviceInfoTab)) info->showProofProfile();
}

void MainWindow::remakeProofView() {
    if (!proofView_.active()) return;
    proofView_.turnOff();
    proofView_.turnOn(this, this, [this] { showProofView(); });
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
