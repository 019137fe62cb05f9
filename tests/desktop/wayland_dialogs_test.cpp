// The program's boxes on a Wayland compositor (weston): each opens above
// the window it belongs to, with the keyboard, and the progress dialog's
// cancel ends a print from the keyboard.
//
// What a Wayland client can know and what weston shows are checked; where
// a top-level window lies is not: the compositor places top-level windows
// and no client can read or set their positions (weston's desktop shell
// puts each new one at a spot of its own, transient parent or not, so a
// box is not centred over its window here as GNOME or KDE centre it). What
// places a box over its window on every compositor is its transient
// parent, given before it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/progress_dialog.h"
#include "desktop/desktop_session.h"
#include "desktop/modal_box.h"
#include "desktop/weston_picture.h"
#include "desktop/weston_session.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "printing/system_printer.h"
#include "support/fake_platform.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;

// What the windows of this process are told: the transient parent each
// had as it was shown (Qt's Wayland platform hands it to the compositor
// when it makes the window a top-level, xdg_toplevel.set_parent, at that
// moment and not later), and the last key a window got.
class WindowEvents : public QObject {
  public:
    WindowEvents() { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    // The window's transient parent as it showed; null when it had none,
    // or did not show.
    QWindow* parentAsShown(const QWidget* widget) const {
        return widget->windowHandle() ? parents_.value(widget->windowHandle()) : nullptr;
    }
    // The last key that reached a window, as "Shift+Return".
    const QString& lastKey() const { return lastKey_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Show) parents_.insert(window, window->transientParent());
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            lastKey_ = QKeySequence(key->keyCombination()).toString();
        }
        return false;
    }

  private:
    QHash<const QWindow*, QWindow*> parents_;
    QString lastKey_;
};

// The index of a window of this process in weston's stack (0 the top), -1
// when weston does not show it.
int stackIndex(const QList<WestonView>& views, const QWidget* window) {
    for (int i = 0; i < views.size(); ++i)
        if (views[i].pid == ::getpid() && views[i].title == window->windowTitle()) return i;
    return -1;
}

// What weston shows of a box: above its window, drawn as it draws itself,
// and given the keyboard; and Return, sent through the compositor, answers
// it with its default button.
void expectAboveItsWindowWithTheKeyboard(QWidget* box, const QWidget* window,
                                         QWidget* expectedFocus, WindowEvents& events) {
    EXPECT_EQ(events.parentAsShown(box), window->windowHandle()) << "not the window's box as it showed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }, kBound))
        << "the compositor did not give the box the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == expectedFocus; }, kBound))
        << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));

    // Above the window, and what weston shows at its place is the box.
    const QList<WestonView> views = westonViews();
    EXPECT_GE(stackIndex(views, box), 0) << "weston does not show the box";
    EXPECT_LT(stackIndex(views, box), stackIndex(views, window)) << "the box is not above its window";
    ShownPixels shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = compareWithScreenshot(westonScreenshot(), box).constFirst();
            return shown.share() > 0.98;
        },
        kBound))
        << shown.matching << " of " << shown.compared << " pixels of the box are shown";

    // Not checked: where the keyboard goes after a click on the window
    // behind the box. Weston 10 knows no dialog protocol; after such a click
    // it gives the keyboard to the box or to the window behind it, depending
    // on timing, and a Wayland client cannot take the keyboard back without
    // an activation token.

    EXPECT_TRUE(westonInput({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, kBound))
        << "Return did not answer the box; the keyboard is in "
        << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString() : "nothing")
        << ", on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing")
        << ", the last key " << events.lastKey().toStdString();
}

// Dialogs that show every box as the program does, and record the error
// reports of a print that is to end without one.
class RecordingDialogs : public QtDialogs {
  public:
    bool showErrors = true;
    QStringList errors;
    void errorBox(const QString& caption, const QString& text, QWidget* parent) override {
        errors << text;
        if (showErrors) QtDialogs::errorBox(caption, text, parent);
    }
};

class WaylandDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_WESTON();
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }, kBound))
            << "the compositor did not give the window the keyboard";
    }
    void run(const char* action) {
        window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }

    FakePrinter printer;
    QtScreen screen;
    RecordingDialogs dialogs;
    FakeShell shell;
    WindowEvents events;
    std::unique_ptr<MainWindow> window;
};

// The About box, with the keyboard on its OK button.
TEST_F(WaylandDialogs, TheAboutBoxOpensAboveTheWindowWithTheKeyboard) {
    bool checked = false;
    onNextModalBox([&](QWidget* box) {
        expectAboveItsWindowWithTheKeyboard(box, window.get(),
                                            box->findChild<QWidget*>(QStringLiteral("OKButton")), events);
        checked = true;
    }, kBound);
    run("About1");
    EXPECT_TRUE(checked);
}

// The printer setup dialog, with the keyboard on its printer list; Return
// confirms it.
TEST_F(WaylandDialogs, ThePrinterSetupOpensAboveTheWindowWithTheKeyboard) {
    bool checked = false;
    onNextModalBox([&](QWidget* box) {
        expectAboveItsWindowWithTheKeyboard(box, window.get(),
                                            box->findChild<QWidget*>(QStringLiteral("PrinterName")), events);
        checked = true;
    }, kBound);
    run("PrintSetup1");
    EXPECT_TRUE(checked);
}

// The error report of a command that fails (the printer refuses the job),
// with the keyboard on its OK button.
TEST_F(WaylandDialogs, AnErrorReportOpensAboveTheWindowWithTheKeyboard) {
    printer.refuseBegin = true;
    bool checked = false;
    onNextModalBox([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        expectAboveItsWindowWithTheKeyboard(box, window.get(), message->button(QMessageBox::Ok), events);
        checked = true;
    }, kBound);
    run("Print1");
    EXPECT_TRUE(checked);
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// A print to the built-in PDF printer, through the window: the progress
// dialog opens above the window with the keyboard, the printer's file
// prompt above the progress dialog with the keyboard in its file name;
// once the name is typed the progress dialog has the keyboard again, and
// Alt+C on it, typed as the user types it, ends the job with nothing
// written and no error.
TEST(WaylandPrint, TheFilePromptOpensAboveTheProgressDialogWhoseCancelEndsTheJob) {
    REQUIRE_WESTON();
    SystemPrinter printer(SystemPrinter::Queues::PdfOnly);
    QtScreen screen;
    RecordingDialogs dialogs;
    dialogs.showErrors = false;
    FakeShell shell;
    WindowEvents events;
    MainWindow window(Platform{printer, screen, dialogs, shell});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kBound));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    bool prompted = false;
    bool cancelled = false;
    std::optional<QString> chosen;
    // The prompt as the program asks it when a job begins (app/startup.cpp).
    printer.setPdfOutputPrompt([&]() -> std::optional<QString> {
        prompted = true;
        auto* progress = window.findChild<ProgressDialog*>(QStringLiteral("Form2"));
        if (!progress || !QTest::qWaitForWindowExposed(progress, kBound)) {
            ADD_FAILURE() << "no progress dialog during the job";
            return std::nullopt;
        }
        EXPECT_EQ(events.parentAsShown(progress), window.windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == progress->windowHandle(); },
                                    kBound))
            << "the compositor did not give the progress dialog the keyboard";

        onNextModalBox([&](QWidget* prompt) {
            EXPECT_EQ(events.parentAsShown(prompt), progress->windowHandle())
                << "the prompt is not the progress dialog's as it showed";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == prompt->windowHandle(); },
                                        kBound))
                << "the compositor did not give the prompt the keyboard";
            QWidget* fileName = prompt->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return fileName && QApplication::focusWidget() == fileName; }, kBound))
                << "the keyboard is not in the file name";
            const QList<WestonView> views = westonViews();
            EXPECT_GE(stackIndex(views, prompt), 0) << "weston does not show the prompt";
            EXPECT_LT(stackIndex(views, prompt), stackIndex(views, progress))
                << "the prompt is not above the progress dialog";
            EXPECT_LT(stackIndex(views, progress), stackIndex(views, &window))
                << "the progress dialog is not above the window";
            ShownPixels shown;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    shown = compareWithScreenshot(westonScreenshot(), prompt).constFirst();
                    return shown.share() > 0.98;
                },
                kBound))
                << shown.matching << " of " << shown.compared << " pixels of the prompt are shown";
            // The name, typed where the keyboard is.
            EXPECT_TRUE(westonInput({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                                     QStringLiteral("sheet.pdf")}));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return fileName && static_cast<QLineEdit*>(fileName)->text() == QStringLiteral("sheet.pdf"); },
                kBound))
                << "the typed name did not reach the file name";
            EXPECT_TRUE(westonInput({QStringLiteral("key"), QStringLiteral("Return")}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !prompt->isVisible(); }, kBound))
                << "Return did not answer the prompt";
        }, kBound);
        FileDialogSettings settings;
        settings.title = QStringLiteral("PDFファイルへの印刷");
        settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf|すべて(*.*)|*.*");
        settings.defaultExtension = QStringLiteral("pdf");
        settings.initialDir = folder.path();
        chosen = dialogs.saveFileName(settings, &window);

        // Back on the progress dialog: Alt+C, the key of its cancel button.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == progress->windowHandle(); },
                                    kBound))
            << "the progress dialog did not get the keyboard back";
        EXPECT_TRUE(westonInput({QStringLiteral("key"), QStringLiteral("alt+c")}));
        cancelled = QTest::qWaitFor([&] { return window.can(); }, kBound);
        return chosen;
    });
    window.pageTabs()->setCurrentIndex(0);
    window.findChild<QAction*>(QStringLiteral("Print1"))->trigger();

    EXPECT_TRUE(prompted) << "the PDF printer did not ask for a file";
    EXPECT_EQ(chosen, std::optional<QString>(folder.filePath(QStringLiteral("sheet.pdf"))));
    EXPECT_TRUE(cancelled) << "Alt+C did not cancel";
    EXPECT_FALSE(printer.Printing()) << "the job did not end";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("sheet.pdf")))) << "the cancelled sheet was written";
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window.findChild<ProgressDialog*>(), nullptr);
}

}  // namespace
}  // namespace vex::test
