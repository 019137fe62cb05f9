#include "printing/qt_wait_presenter.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/dialog_opening.h"

namespace vex {

namespace {

constexpr int kPollMs = 15;

// Runs the event loop until `done` says so, checking every few
// milliseconds.
void runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start();
    if (!done()) loop.exec();
}

}  // namespace

WaitPresenter::Outcome QtWaitPresenter::wait(const QString& waiting, const std::function<bool()>& answered,
                                             std::chrono::steady_clock::time_point deadline) {
    const auto passed = [&] { return std::chrono::steady_clock::now() >= deadline; };
    QProgressDialog box(waiting, QStringLiteral("キャンセル(&C)"), 0, 0, dialogOwner(nullptr));
    box.setObjectName(QStringLiteral("PrintSystemWait"));
    // What the box waits for is its text; the title is the application's,
    // short enough for any title bar (a longer one was cut by the buttons
    // the desktop draws there).
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setWindowModality(Qt::ApplicationModal);
    auto* cancel = box.findChild<QPushButton*>();
    if (cancel) cancel->setObjectName(QStringLiteral("PrintSystemWaitCancel"));
    openWithFocus(box, cancel);
    box.setMinimumDuration(0);
    box.setAutoReset(false);
    box.setAutoClose(false);
    bool cancelled = false;
    QObject::connect(&box, &QProgressDialog::canceled, &box, [&] { cancelled = true; });
    box.show();
    runUntil([&] { return cancelled || answered() || passed(); });
    if (answered()) return Outcome::Answered;
    return cancelled ? Outcome::Cancelled : Outcome::TimedOut;
}

}  // namespace vex
