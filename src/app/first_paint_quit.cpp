#include "app/first_paint_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vex {

namespace {

class FirstPaintQuit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            // The window and its pages paint in one pass; the frame is
            // handed to the screen before the event loop runs this.
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

}  // namespace

void quitAfterFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintQuit(&window));
}

}  // namespace vex
