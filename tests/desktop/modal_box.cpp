/*
 * A repeating timer polls for the active modal widget, so the call must come before the code that
 * opens the box and blocks.
 */
#include "desktop/modal_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vex::test {

void onNextModalBox(const std::function<void(QWidget*)>& check, int boundMs) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, check, boundMs] {
        QWidget* box = QApplication::activeModalWidget();
        const bool shown = box && box->isVisible();
        if (!shown && clock->elapsed() < boundMs) return;
        // Stopped before the check, which may spin the event loop: another tick would read the
        // deleted clock.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!shown) {
            ADD_FAILURE() << "no modal box showed";
            return;
        }
        // Becomes null if the check destroys the box, so the test below never touches a dead
        // widget.
        const QPointer<QWidget> open(box);
        check(box);
        if (open && open->isVisible()) {
            ADD_FAILURE() << "the box was still open after the check";
            if (auto* dialog = qobject_cast<QDialog*>(open.data())) dialog->reject();
        }
    });
    timer->start(20);
}

}  // namespace vex::test
