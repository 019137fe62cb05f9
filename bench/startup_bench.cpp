// Start-up to the first painted window, inside a running application
// (the process, the application object and Qt's font database already
// exist): the main window on the real printer, screen and shell, beside
// the floor of a bare main window of the same size shown the same way.
// Destroying the window is not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

#include "app/cli/console_dialogs.h"
#include "app/main_window.h"
#include "bench_support.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "platform/system_printer.h"

namespace vex {
namespace {

// Destroys the window outside the timing, with the deletions it queued.
template <typename Window>
void destroyUntimed(benchmark::State& state, std::unique_ptr<Window>& window) {
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

void BM_StartupMinimalWindow(benchmark::State& state) {
    const QRect workArea = QtScreen().workArea();
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setGeometry(workArea);
        if (!showUntilPainted(*window)) state.SkipWithError("the window was never painted");
        destroyUntimed(state, window);
    }
}
BENCHMARK(BM_StartupMinimalWindow)->Unit(benchmark::kMillisecond);

// The start-up of the program after its command line: the platform
// objects (the printer reads the print system's queues), the main window
// with its six pages (the colour sample page drawn in the first frame).
// Errors go to standard error: a message box would wait for a click.
void BM_StartupMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        SystemPrinter printer;
        QtScreen screen;
        ConsoleDialogs dialogs;
        QtShell shell;
        auto window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        if (!showUntilPainted(*window)) state.SkipWithError("the window was never painted");
        destroyUntimed(state, window);
    }
}
BENCHMARK(BM_StartupMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vex
