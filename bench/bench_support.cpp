#include "bench_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace vex {

PdfPrinterContext::PdfPrinterContext()
    : pdf_(dir_.filePath(QStringLiteral("sheet.pdf"))),
      context_(Platform{printer_, screen_, dialogs_, shell_}) {
    printer_.SetPrinterIndex(
        static_cast<int>(printer_.Printers().indexOf(SystemPrinter::pdfPrinterName())));
    printer_.setPdfOutputPrompt([this] { return std::optional<QString>(pdf_); });
}

double PdfPrinterContext::pdfBytes() const { return static_cast<double>(QFile(pdf_).size()); }

namespace {

// Ends the loop at the first paint event of any widget of the window. The
// loop leaves only after the event being delivered, so the repaint pass
// that sent it (the window and all its children) is complete by then.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {}

    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            painted = true;
            loop_.quit();
        }
        return false;
    }

  private:
    QWidget& window_;
    QEventLoop& loop_;
};

}  // namespace

bool showUntilPainted(QWidget& window) {
    QEventLoop loop;
    FirstPaint filter(window, loop);
    QCoreApplication::instance()->installEventFilter(&filter);
    // A window that never paints ends the wait rather than the run.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    window.show();
    if (!filter.painted) loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
    return filter.painted;
}

}  // namespace vex
