#include "platform/background_question.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <system_error>
#include <thread>

namespace vex {

namespace {

// Hands `deliver` to the event loop's thread. The application object, not
// the receiver, takes the call: the receiver may be destroyed while the
// work runs, and is only looked at on its own thread.
void deliverLater(const QPointer<QObject>& receiver, std::function<void()> deliver) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;  // the program is ending
    QMetaObject::invokeMethod(
        application,
        [receiver, deliver = std::move(deliver)] {
            if (receiver) deliver();
        },
        Qt::QueuedConnection);
}

}  // namespace

void runInBackground(QObject* receiver, std::function<std::function<void()>()> work) {
    const QPointer<QObject> guard(receiver);
    try {
        std::thread([guard, work] { deliverLater(guard, work()); }).detach();
    } catch (const std::system_error&) {
        deliverLater(guard, work());
    }
}

}  // namespace vex
