#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "app/command_line.h"
#include "app/first_paint_quit.h"
#include "app/main_window.h"
#include "app/window_style.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/program_folders.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "platform/system_printer.h"

namespace vex {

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
}

int runProgram(int argc, char* argv[]) {
    // The platform must be chosen before the application object exists.
    choosePlatformForArguments(argc, argv);
    QApplication app(argc, argv);
    initApplication();
    bool quitAfterPaint = false;
    if (const std::optional<int> status = runCommandLine(QCoreApplication::arguments(), &quitAfterPaint))
        return *status;
    // The window speaks Japanese throughout, Qt's own texts included; the
    // command line keeps its English help and messages.
    loadQtTranslations();
    QApplication::setStyle(new WindowStyle);
    if (!hasJapaneseFace()) {
        QtDialogs().errorBox(applicationTitle(), noJapaneseFaceMessage(), nullptr);
        return 1;
    }

    // The print system is asked while the window builds its controls; the
    // start-up waits for the answer where it first chooses the printer.
    SystemPrinter printer(SystemPrinter::Queues::ReadInBackground);
    QtScreen screen;
    QtDialogs dialogs;
    QtShell shell;
    std::unique_ptr<MainWindow> window;
    printer.setPdfOutputPrompt([&dialogs, &window]() -> std::optional<QString> {
        FileDialogSettings settings;
        settings.title = QStringLiteral("PDFファイルへの印刷");
        settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf|すべて(*.*)|*.*");
        settings.defaultExtension = QStringLiteral("pdf");
        settings.initialDir = saveDialogFolder(QCoreApplication::applicationDirPath());
        return dialogs.saveFileName(settings, window.get());
    });
    try {
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
    } catch (const StartupError&) {
        dialogs.errorBox(applicationTitle(), MainWindow::noPrinterMessage(), nullptr);
        return 1;
    }
    if (quitAfterPaint) quitAfterFirstPaint(*window);
    window->show();
    return app.exec();
}

}  // namespace vex
