#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "app/command_line.h"
#include "app/main_window.h"
#include "platform/error_report.h"
#include "platform/fonts.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "platform/qt_shell.h"
#include "platform/system_printer.h"

static void initVexmiraResources() {
    Q_INIT_RESOURCE(resources);
}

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
    initVexmiraResources();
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
    if (const std::optional<int> status = runCommandLine(QCoreApplication::arguments()))
        return *status;
    // The window speaks Japanese throughout, Qt's own texts included; the
    // command line keeps its English help and messages.
    loadQtTranslations();

    SystemPrinter printer;
    QtScreen screen;
    QtDialogs dialogs;
    QtShell shell;
    std::unique_ptr<MainWindow> window;
    printer.setPdfOutputPrompt([&dialogs, &window]() -> std::optional<QString> {
        FileDialogSettings settings;
        settings.title = QStringLiteral("PDFファイルへの印刷");
        settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf|すべて(*.*)|*.*");
        settings.defaultExtension = QStringLiteral("pdf");
        return dialogs.saveFileName(settings, window.get());
    });
    try {
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
    } catch (const StartupError&) {
        dialogs.errorBox(applicationTitle(), MainWindow::noPrinterMessage(), nullptr);
        return 1;
    }
    window->show();
    return app.exec();
}

}  // namespace vex
