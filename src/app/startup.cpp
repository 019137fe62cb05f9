#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <optional>
#include <vector>

#include "app/cli/cli_run.h"
#include "app/cli/console_dialogs.h"
#include "app/command_line.h"
#include "app/first_paint_quit.h"
#include "app/main_window.h"
#include "app/pdf_output_prompt.h"
#include "app/window_style.h"
#include "platform/display_platform.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "files/file_access.h"
#include "files/program_folders.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "printing/qt_wait_presenter.h"
#include "printing/system_printer.h"
#include "platform/runtime_folder.h"
#include "platform/termination.h"

namespace vex {

namespace {

// How long the window looks for printers on the network, and how soon
// after it shows it begins.
constexpr int kNetworkSearchMs = 10 * 60 * 1000;
constexpr int kNetworkSearchDelayMs = 500;

}  // namespace

bool loadQtTranslations() {
    // Qt's own texts (file dialogs, standard buttons, context menus, paper
    // names) in Japanese like the rest of the window, whatever the locale.
    // Kept for the life of the application once installed.
    static QTranslator translator;
    if (!translator.isEmpty()) return true;
    if (!translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void initApplication() {
    // Names the menu entry the windows belong to (the Wayland app id), so
    // that the desktop shows them under its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXMIRA_APP_ID));
    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXMIRA_VERSION));
    // No application display name: Qt would append it to every window
    // title ("印刷設定 — Vexmira"); the titles are the program's own.
    installFontSubstitutions();
    // A screen profile that the desktop names by its file is read like any
    // other file from outside: a regular file only, never blocking.
    setScreenProfileFileReader([](const QString& file, qint64 maxBytes) {
        return readRegularFile(file, maxBytes).bytes.value_or(QByteArray());
    });
}

namespace {

// What Qt says while it starts its platform. When it can start none (no
// display for the window), it ends the program through a fatal message:
// instead of its lines and an abort, one line and exit status 1. Its
// messages are held until the start is over: the platform plug-ins' own
// dropped for a run that tries a list of platforms ending in the offscreen
// one (a missing display or plugin is expected there), everything passed on
// for the window. Once the platform has started, only a thread that Qt
// cannot start is caught (afterStart).
class PlatformStart {
  public:
    explicit PlatformStart(bool commandLine) {
        commandLine_ = commandLine;
        held_.clear();
        previous_ = qInstallMessageHandler(&PlatformStart::message);
    }
    ~PlatformStart() {
        qInstallMessageHandler(&PlatformStart::afterStart);
        for (const Held& held : held_) {
            // A run that may fall back tries platforms that may well be
            // missing: what they say of themselves is not the user's concern.
            if (commandLine_ && fromPlatformPlugin(held)) continue;
            const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
            previous_(held.type, context, held.text);
        }
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static bool fromPlatformPlugin(const Held& held) {
        return held.category.startsWith("qt.qpa.") || held.text.startsWith(QLatin1String("Failed to create wl_display"));
    }

    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            termination::endAfterFailure(noScreenLine().toLocal8Bit().constData());
        }
        if (threadFailed(text)) return;
        // Held until the platform has started: a start that fails ends
        // with the program's own line naming why, without the platform
        // plug-in's lines before it (the Wayland plug-in writes "Failed to
        // create wl_display" under no category of Qt's platform layer).
        held_.push_back({type, QByteArray(context.category ? context.category : ""), text});
    }

    // For the rest of the run. Qt's painting hands large fills and image
    // conversions to threads of its own and waits for them; a thread that
    // cannot be started (a process or memory limit) would keep it waiting
    // for ever. Qt says so first: the program then ends with that reason
    // and exit status 1, the files it was writing removed.
    static void afterStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (threadFailed(text)) return;
        previous_(type, context, text);
    }

    static bool threadFailed(const QString& text) {
        static const QLatin1String kThreadFailure("QThread::start: Thread creation error");
        if (!text.startsWith(kThreadFailure)) return false;
        QString reason = text.mid(kThreadFailure.size()).trimmed();
        if (reason.startsWith(QLatin1Char('(')) && reason.endsWith(QLatin1Char(')')))
            reason = reason.mid(1, reason.size() - 2);
        const QString line = errorReportText(
            QStringLiteral("スレッドを開始できないため、処理を続けられません（プロセス数またはメモリの制限）: %1")
                .arg(reason.isEmpty() ? QStringLiteral("不明な理由") : reason));
        termination::endAfterFailure(line.toLocal8Bit().constData());
    }

    static inline bool commandLine_ = false;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
};

}  // namespace

int runProgram(int argc, char* argv[]) {
    // Before any thread exists: stop signals remove the files being
    // written, and a write past the file size limit fails as a full disk.
    termination::install();
    // The platform must be chosen before the application object exists.
    const bool commandLine = choosePlatformForArguments(argc, argv);
    provideRuntimeFolder();
    std::optional<QApplication> application;
    {
        const PlatformStart start(commandLine);
        application.emplace(argc, argv);
    }
    QApplication& app = *application;
    initApplication();
    bool quitAfterPaint = false;
    if (const std::optional<int> status = runCommandLine(QCoreApplication::arguments(), &quitAfterPaint))
        return *status;
    // The window speaks Japanese throughout, Qt's own texts included; the
    // command line keeps its English help and messages.
    loadQtTranslations();
    QApplication::setStyle(new WindowStyle);
    if (!hasJapaneseFace()) {
        // The box may have no face to draw its text with at all (a font
        // configuration without fonts shows empty boxes): the reason is
        // said on standard error as well.
        writeErrorLine(usageErrorLine(noJapaneseFaceMessage()));
        QtDialogs().errorBox(applicationTitle(), noJapaneseFaceMessage(), nullptr);
        return 1;
    }

    // The print system is asked on a thread of its own while the window
    // builds its controls, and nothing waits for it: the window shows on
    // the built-in PDF printer when the answer is not there yet, takes the
    // default printer when it comes, and says so when none comes within
    // the time limit. Every later question that may wait on the network shows that the
    // window waits, and may be cancelled.
    SystemPrinter printer(SystemPrinter::Queues::ReadLater);
    QtWaitPresenter waitPresenter;
    setWaitPresenter(&waitPresenter);
    QtScreen screen;
    QtDialogs dialogs;
    QtShell shell;
    std::unique_ptr<MainWindow> window;
    printer.setPdfOutputPrompt(pdfOutputPrompt(dialogs, [&window]() -> QWidget* { return window.get(); }));
    try {
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
    } catch (const StartupError&) {
        dialogs.errorBox(applicationTitle(), MainWindow::noPrinterMessage(), nullptr);
        return 1;
    }
    if (quitAfterPaint) quitAfterFirstPaint(*window);
    window->show();
    // Printers on the network that have no queue join the lists as they
    // are found, once the window is there and has drawn itself (the search
    // would otherwise share the processor with the first paint).
    QTimer::singleShot(kNetworkSearchDelayMs, window.get(), [&printer] { printer.searchNetwork(kNetworkSearchMs); });
    // What the start-up could go on without is said over the window; a run
    // that only measures the start-up shows no box.
    if (!quitAfterPaint) QTimer::singleShot(0, window.get(), [w = window.get()] { w->reportStartupProblems(); });
    const int status = app.exec();
    setWaitPresenter(nullptr);
    return status;
}

}  // namespace vex
