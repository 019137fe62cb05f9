/*
 * Checks the About box's layout and lifetime and the places the help commands lead to. The layout
 * test reads a box it builds itself, while the lifetime test triggers the command of a MainWindow
 * on a FakePlatform and closes the modal box from a timer. The help tests compare the addresses
 * recorded by the fake shell, try usageTextUrl on temporary folders, and read the usage text
 * beside the real program. The working folder belongs to the whole process, so the test that
 * changes it does so through WorkingFolder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/about_box.h"
#include "app/help_links.h"
#include "app/main_window.h"
#include "support/fake_platform.h"

namespace vex {
namespace {

// Searches all descendants of the window by object name, so the names used in the tests must match
// those the window gives its actions.
QAction* action(MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Restores the working folder when the test ends.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QString& path) : saved_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(saved_); }
    // A copy would set the folder back a second time when it is destroyed, so copying is ruled
    // out.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    QString saved_;
};

TEST(AboutBox, ControlsAtTheirPlacesWithTheirTexts) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Vexmira"));
    EXPECT_EQ(box.size(), QSize(294, 214));
    EXPECT_EQ(box.property("helpContext").toInt(), 10000);
    struct Place {
        const char* name;
        QRect rect;
        const char* text;
    };
    // Each rectangle is relative to the label's own parent: Version stands in Panel1, so its 174,
    // 63 counts from the panel's corner. Its text is empty in a box built directly; the next test
    // finds "Ver. 4.1" in one opened by the command.
    const Place places[] = {
        {"Label2", {55, 9, 183, 13}, "Orvane  ソフトウェアライブラリ"},
        {"ProductName", {84, 16, 149, 16}, "Vexmira"},
        {"Version", {174, 63, 59, 16}, ""},
        {"Copyright", {116, 109, 145, 13}, "Orvane Software"},
        {"ProgramIcon", {8, 8, 32, 32}, ""},
    };
    for (const Place& p : places) {
        auto* label = box.findChild<QLabel*>(QString::fromLatin1(p.name));
        // Ends the test here, since the checks below would dereference a null label.
        ASSERT_NE(label, nullptr) << p.name;
        EXPECT_EQ(label->geometry(), p.rect) << p.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(p.text)) << p.name;
    }
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("Version"))->parentWidget()->objectName(),
              QStringLiteral("Panel1"));
    EXPECT_EQ(box.findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(),
              QRect(8, 32, 277, 137));
    EXPECT_EQ(
        box.findChild<QLabel*>(QStringLiteral("Label2"))->palette().color(QPalette::WindowText),
        QColor(Qt::blue));
    QPushButton* ok = box.closeButton();
    EXPECT_EQ(ok->objectName(), QStringLiteral("OKButton"));
    EXPECT_EQ(ok->geometry(), QRect(198, 175, 83, 33));
    EXPECT_EQ(ok->text(), QStringLiteral("閉じる(&C)"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, EachCommandShowsAFreshBoxReadingVer41AndReleasesIt) {
    test::FakePlatform fake;
    MainWindow window(fake.platform());
    // A QPointer turns null when its object is destroyed, which lets the test ask after the boxes
    // once they are gone.
    std::vector<QPointer<AboutBox>> seen;
    std::vector<QString> versions;
    // Looks for the box on every turn of its event loop, for ten seconds at
    // most: a box that never shows ends the test instead of the run. The
    // guard drops any look still queued when the test ends.
    QObject guard;
    // A default-made deadline has already expired, so each round sets it before its first look.
    QDeadlineTimer deadline;
    bool gaveUp = false;
    // A named std::function rather than auto lets the lambda pass itself to the next timer.
    std::function<void()> closeWhenShown = [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (!deadline.hasExpired()) {
                QTimer::singleShot(0, &guard, closeWhenShown);  // not shown yet: look again
                return;
            }
            // Any other modal window is closed as well, as it could keep trigger() from returning;
            // the flag then fails the test.
            gaveUp = true;
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        seen.emplace_back(box);
        // The text is copied while the box is still alive, before the click that closes it.
        versions.push_back(box->versionLabel()->text());
        box->closeButton()->click();
    };
    for (int i = 0; i < 2; ++i) {
        deadline.setRemainingTime(10000);
        // The look is queued before the trigger because trigger() does not return while the modal
        // box is open; the timer fires inside the box's own event loop.
        QTimer::singleShot(0, &guard, closeWhenShown);
        action(window, "About1")->trigger();
    }
    EXPECT_FALSE(gaveUp) << "no About box appeared within ten seconds";
    // Stops before seen[0] and seen[1] are read if a round found no box.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(versions,
              (std::vector<QString>{QStringLiteral("Ver. 4.1"), QStringLiteral("Ver. 4.1")}));
    // Null pointers show that both boxes were destroyed, not merely hidden; the search below adds
    // that the window holds no other.
    EXPECT_TRUE(seen[0].isNull());
    EXPECT_TRUE(seen[1].isNull());
    EXPECT_TRUE(window.findChildren<AboutBox*>().isEmpty());
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST(HelpLinks, UsageTextIsLookedUpInTheWorkingFolderAndTheHomePageOpensInTheBrowser) {
    test::FakePlatform fake;
    fake.shell.result = false;  // a failing desktop shows nothing of ours
    MainWindow window(fake.platform());
    QTemporaryDir elsewhere;
    {
        // The guard lives only in this inner block, so the old working folder is back before the
        // next command and before `elsewhere` deletes its folder.
        WorkingFolder folder(elsewhere.path());
        action(window, "HowtoUseHelp1")->trigger();
    }
    action(window, "K1")->trigger();
    ASSERT_EQ(fake.shell.opened.size(), 2u);
    EXPECT_EQ(fake.shell.opened[0],
              QUrl::fromLocalFile(
                  QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("vexmira.txt"))));
    EXPECT_EQ(fake.shell.opened[1], QUrl(QStringLiteral("https://orvane.example.com/vexmira/")));
    EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST(HelpLinks, TheUsageTextInTheWorkingFolderComesFirstThenBesideTheProgramThenInstalled) {
    // An installed layout: prefix/bin/vexmira and prefix/share/vexmira/vexmira.txt.
    QTemporaryDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath(QStringLiteral("work")) && top.mkpath(QStringLiteral("prefix/bin")) &&
                top.mkpath(QStringLiteral("prefix/share/vexmira")));
    const QString work = top.filePath(QStringLiteral("work"));
    const QString bin = top.filePath(QStringLiteral("prefix/bin"));
    const QString inWork = work + QStringLiteral("/vexmira.txt");
    const QString besideProgram = bin + QStringLiteral("/vexmira.txt");
    const QString installed = top.filePath(QStringLiteral("prefix/share/vexmira/vexmira.txt"));
    // Makes an empty file; the lookup is expected to go by the file's presence, not its content.
    const auto place = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly);
    };

    // None there: the working folder's name, as the desktop reports it missing.
    EXPECT_EQ(usageTextUrl(work, bin), QUrl::fromLocalFile(inWork));
    // Files are added from the last choice to the first and none is removed, so each check shows
    // the new file winning over those already there. With the working folder's file placed first,
    // the other two would never be returned.
    ASSERT_TRUE(place(installed));
    EXPECT_EQ(usageTextUrl(work, bin), QUrl::fromLocalFile(installed));
    ASSERT_TRUE(place(besideProgram));
    EXPECT_EQ(usageTextUrl(work, bin), QUrl::fromLocalFile(besideProgram));
    ASSERT_TRUE(place(inWork));
    EXPECT_EQ(usageTextUrl(work, bin), QUrl::fromLocalFile(inWork));
}

TEST(HelpLinks, TheUsageTextLiesBesideTheProgram) {
    QFile text(
        QFileInfo(QStringLiteral(VEXMIRA_BINARY)).dir().filePath(QStringLiteral("vexmira.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
    const QString content = QString::fromUtf8(text.readAll());
    // The titles are checked with EXPECT, so one run names every title the text lacks.
    for (const char* page : {"色見本の表示", "階調見本の表示", "指定色の表示", "Web色の表示",
                             "印刷範囲の表示", "画面とプリンターの情報"}) {
        EXPECT_TRUE(content.contains(QString::fromUtf8(page))) << page;
    }
}

}  // namespace
}  // namespace vex
