#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/progress_dialog.h"
#include "desktop/desktop_session.h"
#include "desktop/modal_box.h"
#include "desktop/x_properties.h"
#include "platform/locale_format.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_screen.h"
#include "support/fake_platform.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;

std::string describe(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// True when the window is the topmost managed window and has the focus.
bool onTopAndFocused(XWindow window) {
    return QTest::qWaitFor(
        [window] {
            const QList<qulonglong> stacking = xStacking();
            return !stacking.isEmpty() && stacking.constLast() == window &&
                   xActiveWindow() == window;
        },
        kBound);
}

class DesktopWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_DESKTOP();
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
    }

    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    FakePrinter printer;
    QtScreen screen;
    QtDialogs dialogs;
    FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

// The frame, title bar included, is the work area: not the client area,
// which would push the title bar off the top of the screen.
TEST_F(DesktopWindowTest, TheMainWindowsFrameFillsTheWorkArea) {
    // The margins of tests/data/openbox/rc.xml.
    const QRect work = xWorkArea();
    ASSERT_EQ(work, QRect(16, 24, 1256, 744)) << describe(work);
    const XWindow id = xWindowOf(window.get());
    QRect frame;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (frame = xFrameRect(id)) == work; }, kBound))
        << "frame " << describe(frame) << ", work area " << describe(work);
    const QList<qulonglong> extents = xNumbers(id, "_NET_FRAME_EXTENTS");
    ASSERT_EQ(extents.size(), 4);
    EXPECT_GT(extents[2], 0u) << "no title bar";
    EXPECT_FALSE(window->isMaximized());
}

// Titles are the program's own, with nothing appended.
TEST_F(DesktopWindowTest, WindowTitlesAreExactlyTheProgramsOwn) {
    EXPECT_EQ(xText(xWindowOf(window.get()), "_NET_WM_NAME"),
              QStringLiteral("Vexmira [Office Printer]"));
    QString setupTitle;
    onNextModalBox([&](QWidget* box) {
        setupTitle = xText(xWindowOf(box), "_NET_WM_NAME");
        qobject_cast<QDialog*>(box)->reject();
    }, kBound);
    EXPECT_FALSE(dialogs.printerSetup(printer, window.get()));
    EXPECT_EQ(setupTitle, QStringLiteral("印刷設定"));
}

// During a print the PDF printer's file prompt and the busy message open
// above the progress dialog, which stays above every other window, with
// the focus; once they are answered the cancel button takes a click again
// and the job ends with nothing printed.
TEST_F(DesktopWindowTest, BoxesDuringAPrintOpenAboveTheProgressDialogAndCancelEndsTheJob) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdfName = folder.filePath(QStringLiteral("sheet.pdf"));

    QString progressTitle;
    bool promptOnTop = false;
    QStringList promptTexts;
    std::optional<QString> prompted;
    bool busyOnTop = false;
    QString busyTitle;
    QString busyText;
    bool cancelClicked = false;
    bool cancelRequested = false;

    printer.onBegin = [&] {
        auto* progress = window->findChild<ProgressDialog*>(QStringLiteral("Form2"));
        if (!progress || !progress->isVisible()) {
            ADD_FAILURE() << "no progress dialog during the job";
            return;
        }
        if (!QTest::qWaitForWindowExposed(progress, kBound)) ADD_FAILURE() << "progress not shown";
        progressTitle = xText(xWindowOf(progress), "_NET_WM_NAME");

        // The PDF printer's file prompt, as the program asks it; the name
        // is typed as the user types it.
        onNextModalBox([&](QWidget* box) {
            promptOnTop = onTopAndFocused(xWindowOf(box));
            for (const QLabel* label : box->findChildren<QLabel*>()) promptTexts << label->text();
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                promptTexts << button->text();
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            xdotool(
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), pdfName});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, kBound))
                << "the typed name did not close the prompt";
        }, kBound);
        FileDialogSettings settings;
        settings.title = QStringLiteral("PDFファイルへの印刷");
        settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf|すべて(*.*)|*.*");
        settings.defaultExtension = QStringLiteral("pdf");
        settings.initialDir = folder.path();
        prompted = dialogs.saveFileName(settings, window.get());

        // A second print command while this job runs: the busy message.
        onNextModalBox([&](QWidget* box) {
            busyOnTop = onTopAndFocused(xWindowOf(box));
            busyTitle = xText(xWindowOf(box), "_NET_WM_NAME");
            if (auto* message = qobject_cast<QMessageBox*>(box)) busyText = message->text();
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, kBound))
                << "Return did not close the busy message";
        }, kBound);
        action("Print1")->trigger();

        // Cancel, clicked through the server as the user clicks it.
        auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("Button1"));
        cancelClicked = cancel && xClick(cancel, cancel->rect().center());
        cancelRequested = QTest::qWaitFor([&] { return window->can(); }, kBound);
    };
    action("Print1")->trigger();

    EXPECT_EQ(progressTitle, QStringLiteral("Vexmira"));
    EXPECT_TRUE(promptOnTop) << "the file prompt is not above the progress dialog with the focus";
    EXPECT_TRUE(promptTexts.contains(QStringLiteral("ファイル名(&N):")))
        << promptTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(promptTexts.contains(QStringLiteral("保存(&S)")))
        << promptTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(promptTexts.contains(QStringLiteral("キャンセル")))
        << promptTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompted, std::optional<QString>(pdfName));
    EXPECT_TRUE(busyOnTop) << "the busy message is not above the progress dialog with the focus";
    EXPECT_EQ(busyTitle, QStringLiteral("Vexmira"));
    EXPECT_EQ(busyText, QStringLiteral("印刷実行中です."));
    EXPECT_TRUE(cancelClicked);
    EXPECT_TRUE(cancelRequested) << "the cancel button did not take the click";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.front().aborted);
    EXPECT_EQ(window->findChild<ProgressDialog*>(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The program itself, started as a user starts it: its window's frame fills
// the work area and its title is its own, with nothing appended.
TEST(DesktopProgram, TheProgramsWindowIsFramedInTheWorkAreaWithItsOwnTitle) {
    REQUIRE_DESKTOP();
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VEXMIRA_BINARY), QStringList());
    ASSERT_TRUE(program.waitForStarted(kBound));
    XWindow window = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(program.processId()),
                          QStringLiteral("--name"), QStringLiteral("^Vexmira")});
            search.waitForFinished(kBound);
            window = QString::fromLatin1(search.readAllStandardOutput())
                         .section('\n', 0, 0)
                         .toULongLong();
            return window != 0;
        },
        kBound);
    if (shown) {
        const QString title = xText(window, "_NET_WM_NAME");
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^Vexmira \\[[^\\]]+\\]$")).match(title).hasMatch())
            << title.toStdString();
        const QRect work = xWorkArea();
        QRect frame;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (frame = xFrameRect(window)) == work; }, kBound))
            << "frame " << describe(frame) << ", work area " << describe(work);
    }
    program.terminate();
    if (!program.waitForFinished(kBound)) program.kill();
    ASSERT_TRUE(shown) << "the program's window did not show";
}

// The visible windows of a process whose title matches `pattern`.
QList<XWindow> windowsOf(const QProcess& program, const QString& pattern) {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(program.processId()), QStringLiteral("--name"), pattern});
    search.waitForFinished(kBound);
    QList<XWindow> windows;
    for (const QString& line :
         QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        windows << line.toULongLong();
    return windows;
}

// With a font configuration that offers no Japanese face the program shows
// one message box instead of a window of empty boxes, and ends with status
// 1 once it is answered.
TEST(DesktopProgram, WithoutAJapaneseFaceOneMessageShowsInsteadOfTheWindow) {
    REQUIRE_DESKTOP();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Latin faces only (the DejaVu faces Qt depends on), so that the
    // message itself can be drawn.
    const QString latinFaces = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (!QDir(latinFaces).exists()) GTEST_SKIP() << "no " << latinFaces.toStdString();
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                     .arg(latinFaces, dir.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VEXMIRA_BINARY), QStringList());
    ASSERT_TRUE(program.waitForStarted(kBound));
    XWindow box = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<XWindow> boxes = windowsOf(program, QStringLiteral("^Vexmira$"));
            box = boxes.isEmpty() ? 0 : boxes.constFirst();
            return box != 0;
        },
        kBound);
    EXPECT_TRUE(shown) << "no message box";
    for (const XWindow window : windowsOf(program, QStringLiteral("^Vexmira"))) {
        const QString title = xText(window, "_NET_WM_NAME");
        EXPECT_EQ(title, QStringLiteral("Vexmira")) << "a window other than the message showed";
    }
    if (shown) {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box)});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }
    const bool ended = program.waitForFinished(kBound);
    if (!ended) {
        program.kill();
        program.waitForFinished(kBound);
    }
    ASSERT_TRUE(ended) << "the program did not end after the message";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
}

// A user's desktop in Japan: the header's date and time read
// "2026/12/15 9:05:07", not Qt's "9時05分07秒".
TEST(DesktopLocale, HeaderDateAndTimeReadAsInJapan) {
    REQUIRE_DESKTOP();
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("ja_JP"));
    EXPECT_EQ(shortDateText(QDate(2026, 12, 15)), QStringLiteral("2026/12/15"));
    EXPECT_EQ(longTimeText(QTime(9, 5, 7)), QStringLiteral("9:05:07"));
    EXPECT_EQ(longTimeText(QTime(23, 59, 59)), QStringLiteral("23:59:59"));
}

}  // namespace
}  // namespace vex::test
