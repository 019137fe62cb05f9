#include "platform/dialog_opening.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/modal_parent.h"

namespace vex {

namespace {

// The program's own main window: a visible plain top-level window.
QWidget* mainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window) return window;
    }
    return nullptr;
}

// Gives the focus once the box has shown: activating a window that is not
// yet mapped does nothing. The box is held as a plain widget: events still
// reach the filter while the box is being destroyed, when it is no longer a
// QDialog, so the filter never looks at it as one.
class FocusOnShow : public QObject {
  public:
    FocusOnShow(QDialog& dialog, QWidget* focus) : QObject(&dialog), box_(&dialog), dialog_(&dialog), focus_(focus) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == box_) {
            QTimer::singleShot(0, this, [this] { giveFocus(); });
        }
        return false;
    }

  private:
    void giveFocus() {
        if (!dialog_ || !dialog_->isVisible()) return;
        dialog_->raise();
        dialog_->activateWindow();
        QWidget* target = focus_ ? focus_.data() : dialog_->nextInFocusChain();
        // The first control that takes the keyboard focus.
        while (target && target != dialog_ && !(target->isVisible() && target->isEnabled() &&
                                                 (target->focusPolicy() & Qt::TabFocus)))
            target = target->nextInFocusChain();
        if (target && target != dialog_) target->setFocus(Qt::ActiveWindowFocusReason);
    }

    const QObject* box_;  // compared only, never used
    QPointer<QWidget> dialog_;
    QPointer<QWidget> focus_;
};

}  // namespace

QWidget* dialogOwner(QWidget* requested) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return requested;
    QWidget* owner = requested ? requested->window() : QApplication::activeWindow();
    if (!owner) owner = mainWindow();
    return modalParent(owner);
}

void openWithFocus(QDialog& dialog, QWidget* focus) {
    if (dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
    dialog.installEventFilter(new FocusOnShow(dialog, focus));
}

}  // namespace vex
