// The floor of the start-up benchmark: a bare Qt Widgets main window of the
// program's size (the screen's work area), shown, painted once and closed.
// It quits as the program's --quit-after-first-paint does: once the first
// paint of the window has run, after the frame is handed to the screen.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

namespace {

class FirstPaintQuit : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    FirstPaintQuit quitter;
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
