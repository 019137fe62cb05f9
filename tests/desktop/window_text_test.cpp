// Every text of the window and of its dialogs fits where it is drawn, and is
// drawn with the installed Japanese faces, in the locale of the desktop
// (ctest runs these tests in ja_JP.UTF-8, C.UTF-8 and en_US.UTF-8).

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/progress_dialog.h"
#include "desktop/desktop_session.h"
#include "desktop/text_fit.h"
#include "entry/web_color_page.h"
#include "platform/printer_setup_dialog.h"
#include "platform/qt_screen.h"
#include "support/fake_platform.h"

namespace vex::test {
namespace {

constexpr int kBound = 10'000;

class WindowTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_DESKTOP();
        printer.printers = {QStringLiteral("Office Printer"), QStringLiteral("PDF")};
        // The information page's status group with every kind of line: a
        // reason of each severity, inks, a three-colour cartridge, a level
        // not known, a waste tank nearly full.
        PrinterStatus status;
        status.makeAndModel = QStringLiteral("Vexmira Ink Office Printer Series 9000");
        status.location = QStringLiteral("本社 2階 総務部");
        status.state = PrinterState::Processing;
        status.accepting = false;
        status.reasons = {StateReason{QStringLiteral("marker-supply-low"), ReasonSeverity::Warning},
                          StateReason{QStringLiteral("media-jam"), ReasonSeverity::Error},
                          StateReason{QStringLiteral("com.example-unknown"), ReasonSeverity::Report}};
        status.supplies = {
            Supply{QStringLiteral("Photo Black Ink Cartridge XL"), {QStringLiteral("#000000")}, 100,
                   QStringLiteral("ink"), SupplyKind::Ink, 10, 100},
            Supply{QStringLiteral("Tri-colour"), {QStringLiteral("#00FFFF"), QStringLiteral("#FF00FF"),
                   QStringLiteral("#FFFF00")}, 5, QStringLiteral("ink-cartridge"), SupplyKind::Ink, 10, 100},
            Supply{QStringLiteral("Toner"), {}, kLevelUnknown, QStringLiteral("toner"), SupplyKind::Toner, -1, -1},
            Supply{QStringLiteral("Waste"), {}, 95, QStringLiteral("wasteInk"), SupplyKind::Waste, 0, 90}};
        status.levelsReported = true;
        status.changeTime = 1797382904;
        printer.status = status;
        printer.deviceQuestion = [status] { return status; };
        window = std::make_unique<MainWindow>(Platform{printer, screen, dialogs, shell});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kBound));
    }

    // Checks one window as it shows; `what` names it in failures.
    void expectEveryTextFits(const QWidget* root, const char* what, int atLeast) {
        int checked = 0;
        const QStringList problems = textsThatDoNotFit(root, &checked);
        EXPECT_TRUE(problems.isEmpty())
            << what << " in " << desktopLocale().constData() << ":\n"
            << problems.join(QLatin1Char('\n')).toStdString();
        // The measure found the texts it is meant to measure.
        EXPECT_GE(checked, atLeast) << what;
    }

    FakePrinter printer;
    QtScreen screen;
    ScriptedDialogs dialogs;
    FakeShell shell;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTextTest, EveryTextOfEveryPageFits) {
    window->UpdatePaperCaption();
    // Page by page: the texts a page shows once it has been filled.
    const struct {
        const char* page;
        int texts;  // at least
    } pages[] = {{"色見本の表示", 6},        {"階調見本の表示", 27},         {"指定色の表示", 14},
                 {"Web色の表示", 14},         {"印刷範囲の表示", 6},          {"画面とプリンターの情報", 26}};
    QTabWidget* tabs = window->pageTabs();
    ASSERT_EQ(tabs->count(), 6);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->widget(i)->isVisible(); }, kBound));
        QCoreApplication::processEvents();
        expectEveryTextFits(window.get(), pages[i].page, pages[i].texts);
    }
}

TEST_F(WindowTextTest, EveryTextOfTheDialogsFits) {
    {
        AboutBox about(window.get());
        about.versionLabel()->setText(QStringLiteral("Ver. 4.1"));
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about, kBound));
        expectEveryTextFits(&about, "About box", 5);
    }
    {
        bool cancel = false;
        ProgressDialog progress(cancel, window.get());
        progress.start(QStringLiteral("web色見本の印刷"));
        progress.setProgress(50, QStringLiteral("140/140"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress, kBound));
        expectEveryTextFits(&progress, "progress dialog", 3);
    }
    {
        PrinterSetupDialog setup(printer, window.get());
        setup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup, kBound));
        expectEveryTextFits(&setup, "printer setup dialog", 6);
    }
}

// The measure itself: a label cut short, a button too narrow and a label
// under a later sibling are each reported.
TEST_F(WindowTextTest, TheMeasureReportsCutAndCoveredTexts) {
    QWidget panel;
    panel.resize(300, 100);
    auto* cut = new QLabel(QStringLiteral("用紙(mm)"), &panel);
    cut->setObjectName(QStringLiteral("Cut"));
    cut->adjustSize();
    cut->resize(cut->width() - 4, cut->height());
    auto* whole = new QLabel(QStringLiteral("用紙(mm)"), &panel);
    whole->setObjectName(QStringLiteral("Whole"));
    whole->move(0, 30);
    whole->adjustSize();
    auto* cover = new QWidget(&panel);
    cover->setObjectName(QStringLiteral("Cover"));
    cover->setGeometry(whole->x() + whole->width() / 2, 30, 40, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, kBound));
    int checked = 0;
    const QStringList problems = textsThatDoNotFit(&panel, &checked);
    EXPECT_EQ(checked, 2);
    ASSERT_EQ(problems.size(), 2) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.at(0).contains(QStringLiteral("Cut"))) << problems.at(0).toStdString();
    EXPECT_TRUE(problems.at(1).contains(QStringLiteral("covered by Cover")))
        << problems.at(1).toStdString();
}

// The window and the sheets draw with the IPA faces whatever the locale:
// fontconfig names them "IPA Pゴシック" in Japanese and IPAPGothic
// elsewhere, and either name is the same face.
TEST_F(WindowTextTest, TheWindowDrawsWithTheIpaFaces) {
    const QStringList proportional{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    const QStringList fixed{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
    EXPECT_TRUE(proportional.contains(QFontInfo(window->font()).family()))
        << QFontInfo(window->font()).family().toStdString();
    AboutBox about(window.get());
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_TRUE(proportional.contains(QFontInfo(label->font()).family()))
            << label->objectName().toStdString() << ": "
            << QFontInfo(label->font()).family().toStdString();
    }
    const QWidget* webList = window->webColorPage()->findChild<QWidget*>(QStringLiteral("ListBoxWebName"));
    ASSERT_NE(webList, nullptr);
    EXPECT_TRUE(fixed.contains(QFontInfo(webList->font()).family()))
        << QFontInfo(webList->font()).family().toStdString();
}

}  // namespace
}  // namespace vex::test
