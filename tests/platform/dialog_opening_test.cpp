#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "app/progress_dialog.h"
#include "platform/qt_dialogs.h"
#include "printing/qt_wait_presenter.h"

namespace vex {
namespace {

// Every box opens over the program's window, modal, with the keyboard on
// its first control, also when the command that opens it names no window
// (a desktop places a box without a transient parent at the screen's
// corner, and on Wayland the program cannot move it there itself).
struct Opened {
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QString title;
    QWidget* focus = nullptr;
    QWidget* expectedFocus = nullptr;
};

// The box was the window's, modal, and its first control had the keyboard.
void expectOverTheWindowWithTheFocus(const Opened& opened, const QWidget* window) {
    EXPECT_EQ(opened.parent, window);
    EXPECT_EQ(opened.modality, Qt::ApplicationModal);
    EXPECT_NE(opened.focus, nullptr);
    EXPECT_EQ(opened.focus, opened.expectedFocus);
}

// Waits in the box's own event loop until it shows and a control of it has
// the focus, records how it opened, then closes it.
template <typename T>
void whenOpen(const std::function<QWidget*(T*)>& expectedFocus, Opened& opened,
              const std::function<void(T*)>& close) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=, &opened] {
        T* box = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool focused = box && box->isVisible() && box->focusWidget() && box->focusWidget() != box &&
                             box->focusWidget() == expectedFocus(box);
        if (!focused && clock->elapsed() < 10'000) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!box) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed";
            return;
        }
        opened = {box->parentWidget(), box->windowModality(), box->windowTitle(), box->focusWidget(),
                  expectedFocus(box)};
        close(box);
    });
    timer->start(20);
}

class DialogOpening : public ::testing::Test {
  protected:
    DialogOpening() {
        window.setWindowTitle(QStringLiteral("Vexmira [PDF]"));
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QMainWindow window;
    QtDialogs dialogs;
};

TEST_F(DialogOpening, AMessageBoxWithoutAWindowNamedOpensOverTheWindowWithTheFocusOnItsButton) {
    Opened opened;
    whenOpen<QMessageBox>([](QMessageBox* box) { return box->button(QMessageBox::Ok); }, opened,
                          [](QMessageBox* box) { box->accept(); });
    dialogs.errorBox(QStringLiteral("Vexmira"), QStringLiteral("テスト"), nullptr);
    expectOverTheWindowWithTheFocus(opened, &window);
}

TEST_F(DialogOpening, TheFilePromptTakesTheKeyboardInItsFileName) {
    QTemporaryDir folder;
    Opened opened;
    whenOpen<QFileDialog>(
        [](QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); },
        opened, [](QFileDialog* dialog) { dialog->reject(); });
    FileDialogSettings settings;
    settings.title = QStringLiteral("PDFファイルへの印刷");
    settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf");
    settings.initialDir = folder.path();
    EXPECT_EQ(dialogs.saveFileName(settings, nullptr), std::nullopt);
    expectOverTheWindowWithTheFocus(opened, &window);
}

// The wait for the print system: over the window, its cancel button with
// the focus, and a title as short as the application's own (its text says
// what it waits for).
TEST_F(DialogOpening, TheWaitBoxOpensOverTheWindowWithItsCancelFocused) {
    Opened opened;
    QString text;
    whenOpen<QProgressDialog>([](QProgressDialog* box) { return box->findChild<QPushButton*>(); }, opened,
                              [&text](QProgressDialog* box) {
                                  text = box->labelText();
                                  QPushButton* cancel = box->findChild<QPushButton*>();
                                  ASSERT_NE(cancel, nullptr);
                                  EXPECT_TRUE(cancel->isEnabled());
                                  QTest::mouseClick(cancel, Qt::LeftButton);
                              });
    QtWaitPresenter presenter;
    const auto outcome = presenter.wait(QStringLiteral("VexIPP の応答を待っています"), [] { return false; },
                                        std::chrono::steady_clock::now() + std::chrono::seconds(30));
    EXPECT_EQ(outcome, WaitPresenter::Outcome::Cancelled);
    EXPECT_EQ(opened.parent, &window);
    EXPECT_EQ(opened.modality, Qt::ApplicationModal);
    EXPECT_EQ(opened.title, QCoreApplication::applicationName());
    EXPECT_EQ(text, QStringLiteral("VexIPP の応答を待っています"));
    EXPECT_NE(opened.focus, nullptr);
    EXPECT_EQ(opened.focus, opened.expectedFocus);
}

// The progress dialog of a print: over the window, its cancel button with
// the focus, so that the space bar or Alt+C cancels at once.
TEST_F(DialogOpening, TheProgressDialogOpensOverTheWindowWithItsCancelFocused) {
    bool cancel = false;
    ProgressDialog dialog(cancel, &window);
    dialog.start(QStringLiteral("色見本の印刷"));
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dialog.parentWidget(), &window);
    EXPECT_EQ(dialog.focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(cancel);
}

}  // namespace
}  // namespace vex
