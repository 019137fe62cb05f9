// The window does not wait for the print system's queues: it starts on the
// built-in PDF printer while they are read, and takes the default printer
// when they come, or says that none came.
#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "app/main_window.h"
#include "printing/print_system_wait.h"
#include "printing/system_printer.h"
#include "support/environment_guard.h"
#include "support/fake_platform.h"
#include "support/sentence_faults.h"

namespace vex {
namespace {

using namespace std::chrono_literals;

QString menuPrinterName(MainWindow& window) {
    return window.findChild<QAction*>(QStringLiteral("MPrinterName"))->text();
}

struct Arrival {
    const char* name;
    bool setupOpenedBefore;      // the user opened the printer setup (and cancelled) meanwhile
    bool landscapeBefore;        // the user turned the sheet meanwhile
    const char* expectedPrinter;
};

// Rows are named by their name in the test list too.
void PrintTo(const Arrival& row, std::ostream* out) { *out << row.name; }

class QueuesArriveLater : public ::testing::TestWithParam<Arrival> {};

TEST_P(QueuesArriveLater, TheDefaultPrinterTakesThePdfPrintersPlaceUnlessTheUserChose) {
    const Arrival& row = GetParam();
    test::FakePlatform fake;
    fake.printer.printers = {SystemPrinter::pdfPrinterName()};
    fake.printer.defaultIndex = 0;
    fake.printer.pendingQueues = true;
    MainWindow window(fake.platform());
    EXPECT_EQ(fake.printer.PrinterName(), SystemPrinter::pdfPrinterName());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexmira [PDF]"));
    if (row.setupOpenedBefore) {
        fake.dialogs.setupConfirms = false;
        window.findChild<QAction*>(QStringLiteral("PrintSetup1"))->trigger();
    }
    if (row.landscapeBefore) window.onOrientationClicked();

    // The fake's index stays where it was: the PDF printer keeps its place
    // in the list, as the printer object keeps the current printer's.
    fake.printer.printers = {SystemPrinter::pdfPrinterName(), QStringLiteral("Office Printer")};
    fake.printer.defaultIndex = 1;
    fake.printer.pendingQueues = false;
    fake.printer.tellPrintersChanged();

    const QString expected = QString::fromUtf8(row.expectedPrinter);
    EXPECT_EQ(fake.printer.PrinterName(), expected);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexmira [%1]").arg(expected));
    EXPECT_EQ(menuPrinterName(window), expected);
    EXPECT_EQ(fake.printer.orientation(), row.landscapeBefore ? Orientation::Landscape : Orientation::Portrait);
    EXPECT_TRUE(fake.dialogs.errors.empty());

    // Later changes of the list change the printer no more.
    fake.printer.SetPrinterIndex(0);
    fake.printer.tellPrintersChanged();
    EXPECT_EQ(fake.printer.PrinterName(), SystemPrinter::pdfPrinterName());
}

INSTANTIATE_TEST_SUITE_P(
    Window, QueuesArriveLater,
    ::testing::Values(Arrival{"Untouched", false, false, "Office Printer"},
                      Arrival{"TurnedMeanwhile", false, true, "Office Printer"},
                      Arrival{"SetupOpenedMeanwhile", true, false, "PDF"}),
    [](const ::testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

// Dialogs that note whether the window was on the screen when a box came.
class WatchingDialogs : public test::ScriptedDialogs {
  public:
    QWidget* window = nullptr;
    std::vector<bool> exposedAtBox;
    void errorBox(const QString& caption, const QString& text, QWidget* parent) override {
        exposedAtBox.push_back(window && window->isVisible() && window->windowHandle() &&
                               window->windowHandle()->isExposed());
        ScriptedDialogs::errorBox(caption, text, parent);
    }
};

#ifdef Q_OS_UNIX
// A socket whose connections wait in its backlog, never accepted and never
// answered, for as long as it lives.
class SilentSocket {
  public:
    SilentSocket() {
        const QByteArray name = QFile::encodeName(folder_.filePath(QStringLiteral("silent.sock")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (!folder_.isValid() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 64) == 0)
            path_ = name;
    }
    ~SilentSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    const QByteArray& path() const { return path_; }

  private:
    QTemporaryDir folder_;
    int fd_ = -1;
    QByteArray path_;
};

// A print system that takes the connection and never answers: the window is
// on the screen while it still has not answered, on the PDF printer, and
// the box saying so comes after the time limit, over the window.
TEST(SilentPrintSystem, TheWindowShowsFirstAndTheBoxComesAfterTheLimit) {
    const SilentSocket silent;
    ASSERT_FALSE(silent.path().isEmpty());
    const test::EnvironmentGuard server("CUPS_SERVER", silent.path());
    setPrintSystemTimeLimit(5s);
    struct LimitBack {
        ~LimitBack() { setPrintSystemTimeLimit(0ms); }
    } limitBack;

    SystemPrinter printer(SystemPrinter::Queues::ReadLater);
    test::FakeScreen screen;
    WatchingDialogs dialogs;
    test::FakeShell shell;
    MainWindow window(Platform{printer, screen, dialogs, shell});
    dialogs.window = &window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(printer.queuesPending());
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexmira [PDF]"));
    EXPECT_EQ(printer.Printers(), QStringList{SystemPrinter::pdfPrinterName()});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.errors.empty(); }, 60000));
    EXPECT_FALSE(printer.queuesPending());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.exposedAtBox, std::vector<bool>{true});
    EXPECT_TRUE(dialogs.errors.front().text.startsWith(QStringLiteral("印刷システムが 5 秒以内に応答しませんでした")))
        << dialogs.errors.front().text.toStdString();
    EXPECT_TRUE(dialogs.errors.front().text.endsWith(QStringLiteral("\nPDF プリンタを使います。")))
        << dialogs.errors.front().text.toStdString();
    EXPECT_EQ(test::sentenceFaults(dialogs.errors.front().text), QStringList());
    EXPECT_EQ(printer.PrinterName(), SystemPrinter::pdfPrinterName());
}

#endif

}  // namespace
}  // namespace vex
