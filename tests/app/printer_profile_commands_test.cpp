// The 設定 menu's printer profile items through the main window: a file
// chosen for the printer is checked, remembered for that printer alone,
// used by the proof view and named with its origin on the information
// page; a file that is no printer profile is reported and not remembered;
// the choice can be forgotten; a settings file that cannot be read is
// reported and kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "colour_proof/chosen_profiles.h"
#include "colour_proof/printer_profile_source.h"
#include "device/device_info_page.h"
#include "support/fake_platform.h"
#include "support/test_files.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

class PrinterProfileCommands : public ::testing::Test {
  protected:
    // No look-up of the proof view outlives the test, whose window and
    // files it would reach.
    void TearDown() override {
        if (window) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !window->proofView().lookingUp(); }, 20000));
        }
    }

    void SetUp() override {
        window = std::make_unique<MainWindow>(fake.platform());
        window->proofView().colordBus = QStringLiteral("unix:path=/nonexistent/colord-bus");
        window->proofView().chosenProfiles().setFile(dir.filePath(QStringLiteral("config/printer-profiles")));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QString write(const char* name, const QByteArray& bytes) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(test::writeTestFile(file, bytes)) << name;
        return file;
    }
    QString chosenFor(const QString& printer) { return window->proofView().chosenProfiles().fileFor(printer); }
    // Chooses `file` in the menu item's file prompt.
    void choose(const QString& file) {
        fake.dialogs.openNames.push_back(file);
        action("MprinterProfile")->trigger();
    }
    void waitForTheView() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->proofView().turningOn(); }));
    }
    QString infoText(const char* name) {
        // Read-only fields that wrap their text, so none of it is cut.
        auto* field = window->deviceInfoPage()->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field ? field->text() : QString();
    }

    test::FakePlatform fake;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PrinterProfileCommands, AChosenProfileIsRememberedForThePrinterAndNamedOnTheInformationPage) {
    const QString office = fake.printer.PrinterName();
    window->pageTabs()->setCurrentWidget(window->deviceInfoPage());
    EXPECT_EQ(infoText("ESproof"), QStringLiteral("なし"));
    EXPECT_TRUE(infoText("ESproofFrom").isEmpty());

    const QByteArray bytes = test::sRgbPrinterProfileBytes();
    const QString file = write("office.icc", bytes);
    choose(file);
    EXPECT_TRUE(fake.dialogs.errors.empty()) << fake.dialogs.errors.front().text.toStdString();
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(fake.dialogs.fileDialogs.back().filter.contains(QStringLiteral("*.icc;*.icm")));
    EXPECT_EQ(chosenFor(office), file);
    EXPECT_TRUE(chosenFor(QStringLiteral("PDF")).isEmpty());

    action("MproofView")->trigger();
    waitForTheView();
    const PrinterProfile* used = window->proofView().profile();
    ASSERT_NE(used, nullptr) << "errors: " << fake.dialogs.errors.size();
    EXPECT_EQ(used->origin, ProfileOrigin::UserFile);
    EXPECT_EQ(used->bytes, bytes);
    EXPECT_TRUE(infoText("ESproof").startsWith(QStringLiteral("office.icc"))) << infoText("ESproof").toStdString();
    EXPECT_EQ(infoText("ESproofFrom"), QStringLiteral("このプリンタに選んだファイル"));

    // The view follows the next printer, which has no choice: the generic
    // simulation, and the page says so.
    if (test::genericCmykBytes().isEmpty()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed";
    fake.printer.SetPrinterIndex(1);
    window->context().printerChanged();
    waitForTheView();
    ASSERT_NE(window->proofView().profile(), nullptr);
    EXPECT_EQ(window->proofView().profile()->origin, ProfileOrigin::Generic);
    EXPECT_TRUE(infoText("ESproof").startsWith(genericCmykProfileName())) << infoText("ESproof").toStdString();
    // Back on the first printer, its own file again; the prompt opens where
    // the printer's file is.
    fake.printer.SetPrinterIndex(0);
    window->context().printerChanged();
    waitForTheView();
    ASSERT_NE(window->proofView().profile(), nullptr);
    EXPECT_EQ(window->proofView().profile()->origin, ProfileOrigin::UserFile);
    action("MprinterProfile")->trigger();  // cancelled: no name given
    EXPECT_EQ(fake.dialogs.fileDialogs.back().initialDir, dir.path());
    EXPECT_EQ(chosenFor(office), file);
}

struct BadChoice {
    const char* name;
    QByteArray (*bytes)();  // null: the file does not exist
    const char16_t* reason;
};

void PrintTo(const BadChoice& row, std::ostream* out) { *out << row.name; }

class BadPrinterProfileChoice : public PrinterProfileCommands, public ::testing::WithParamInterface<BadChoice> {};

TEST_P(BadPrinterProfileChoice, IsReportedAndTheEarlierChoiceStays) {
    const QString office = fake.printer.PrinterName();
    const QString good = write("good.icc", test::sRgbPrinterProfileBytes());
    choose(good);
    ASSERT_EQ(chosenFor(office), good);

    const QString bad = GetParam().bytes ? write("bad.icc", GetParam().bytes()) : dir.filePath(QStringLiteral("gone.icc"));
    choose(bad);
    ASSERT_EQ(fake.dialogs.errors.size(), 1u);
    const QString text = fake.dialogs.errors.front().text;
    EXPECT_TRUE(text.contains(QFileInfo(bad).fileName())) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf16(GetParam().reason))) << text.toStdString();
    EXPECT_EQ(chosenFor(office), good);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPrinterProfileChoice,
    ::testing::Values(BadChoice{"Missing", nullptr, u"を読み込めません"},
                      BadChoice{"NotAProfile", [] { return QByteArray("not a profile"); }, u"ICC プロファイルではありません"},
                      BadChoice{"DisplayProfile", [] { return test::sRgbProfileBytes(); }, u"ディスプレイ用"},
                      BadChoice{"InputProfile", [] { return test::sRgbInputProfileBytes(); }, u"入力機器"}),
    [](const ::testing::TestParamInfo<BadChoice>& info) { return std::string(info.param.name); });

TEST_F(PrinterProfileCommands, ForgettingTheChoiceTurnsTheViewToWhatComesNext) {
    const QString office = fake.printer.PrinterName();
    choose(write("office.icc", test::sRgbPrinterProfileBytes()));
    ASSERT_FALSE(chosenFor(office).isEmpty());
    if (test::genericCmykBytes().isEmpty()) {
        if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
        action("MprinterProfileOff")->trigger();
        EXPECT_TRUE(chosenFor(office).isEmpty());
        GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    }
    action("MproofView")->trigger();
    waitForTheView();
    ASSERT_NE(window->proofView().profile(), nullptr);
    ASSERT_EQ(window->proofView().profile()->origin, ProfileOrigin::UserFile);

    action("MprinterProfileOff")->trigger();
    EXPECT_TRUE(chosenFor(office).isEmpty());
    waitForTheView();
    ASSERT_NE(window->proofView().profile(), nullptr);
    EXPECT_EQ(window->proofView().profile()->origin, ProfileOrigin::Generic);
    EXPECT_TRUE(action("MproofView")->isChecked());
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

// A settings file that is there and cannot be read (here one too large)
// may hold every choice the user made: the menu items report it and write
// nothing, and the proof view goes on without the choice, saying why.
TEST_F(PrinterProfileCommands, ASettingsFileThatCannotBeReadIsReportedAndKept) {
    const QString settings = window->proofView().chosenProfiles().file();
    const QString office = fake.printer.PrinterName();
    const QByteArray text = formatProfileChoices({{office, QStringLiteral("/p/office.icc")}}) +
                            QByteArray(kMaxProfileChoicesBytes, '#');
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    ASSERT_TRUE(test::writeTestFile(settings, text));
    const QString problem = QStringLiteral("設定ファイル %1 を読めません: ").arg(QDir::toNativeSeparators(settings));

    choose(write("office.icc", test::sRgbPrinterProfileBytes()));
    action("MprinterProfileOff")->trigger();
    ASSERT_EQ(fake.dialogs.errors.size(), 2u);
    for (const auto& error : fake.dialogs.errors) EXPECT_TRUE(error.text.contains(problem)) << error.text.toStdString();
    QFile kept(settings);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), text);

    if (test::genericCmykBytes().isEmpty()) {
        if (test::genericCmykRequired()) FAIL() << "no generic CMYK profile (libgs-common)";
        GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed (Debian libgs-common)";
    }
    action("MproofView")->trigger();
    waitForTheView();
    const PrinterProfile* used = window->proofView().profile();
    ASSERT_NE(used, nullptr) << "errors: " << fake.dialogs.errors.size();
    EXPECT_EQ(used->origin, ProfileOrigin::Generic);
    ASSERT_EQ(used->skipped.size(), 1) << used->skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(used->skipped.front().contains(problem)) << used->skipped.front().toStdString();
    EXPECT_EQ(fake.dialogs.errors.size(), 2u);
}

}  // namespace
}  // namespace vex
