#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include "platform/display_platform.h"
#include "support/info_file_text.h"
#include "support/program_run.h"

namespace vex {
namespace {

// Where no real screen can be opened, the program never reports Qt's
// offscreen stand-in (96 dpi, 800 × 800) as the screen: --info writes the
// file with the screen's figures empty and one warning line naming why,
// exit status 0; the window does not open and one line says why, naming
// the platform plug-in and its package when that is what is missing.
struct SessionCase {
    const char* name;
    const char* waylandDisplay;  // empty: not set
    // What the lines say: without the platform's plug-in, and with it.
    const char* infoWithoutPlugin;
    const char* infoWithPlugin;
    const char* windowWithoutPlugin;
    const char* windowWithPlugin;
};

const SessionCase kSessions[] = {
    {"NoDisplayAtAll", "", "neither DISPLAY nor WAYLAND_DISPLAY is set",
     "neither DISPLAY nor WAYLAND_DISPLAY is set", "DISPLAY が設定されていません",
     "DISPLAY が設定されていません"},
    {"WaylandWithoutCompositor", "vexmira-no-such-compositor",
     "Qt's wayland platform plug-in is not installed (package qt6-wayland)",
     "cannot connect to WAYLAND_DISPLAY=vexmira-no-such-compositor",
     "Qt の wayland 用プラットフォームプラグインがインストールされていない",
     "WAYLAND_DISPLAY=vexmira-no-such-compositor に接続できません"},
};

// Rows are named by their name in the test list too.
void PrintTo(const SessionCase& row, std::ostream* out) { *out << row.name; }

class NoScreen : public ::testing::TestWithParam<SessionCase> {
  protected:
    test::ProgramRun run(const QStringList& arguments) {
        QProcessEnvironment env = test::environmentWithoutDisplay();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        if (*GetParam().waylandDisplay)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(GetParam().waylandDisplay));
        return test::runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, dir.path());
    }
    static bool waylandPlugin() { return platformPluginIn(platformPluginFolders(), QStringLiteral("wayland")); }
    QTemporaryDir dir;
};

TEST_P(NoScreen, InfoWritesNoScreenFiguresAndOneLineWhy) {
    const SessionCase& c = GetParam();
    const test::ProgramRun info = run({QStringLiteral("--info"), QStringLiteral("report.inf")});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    const QString text = test::infoFileText(dir.filePath(QStringLiteral("report.inf")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n[Display]\r\nDisplay_Pixels=\r\nDisplay_Width=\r\nDisplay_Height=\r\n"
                                             "Display_IcomFont=")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nPrinter_Pixels="))) << text.toStdString();
    const QStringList lines = info.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList screenLines = lines.filter(QStringLiteral("no screen to report"));
    ASSERT_EQ(screenLines.size(), 1) << info.err.toStdString();
    const char* why = waylandPlugin() || !*c.waylandDisplay ? c.infoWithPlugin : c.infoWithoutPlugin;
    EXPECT_TRUE(screenLines[0].contains(QString::fromUtf8(why))) << info.err.toStdString();
}

TEST_P(NoScreen, TheWindowSaysWhyItCannotOpenInOneLine) {
    const SessionCase& c = GetParam();
    const test::ProgramRun window = run({});
    EXPECT_EQ(window.status, 1) << window.err.toStdString();
    const QStringList lines = window.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << window.err.toStdString();
    const char* why = waylandPlugin() || !*c.waylandDisplay ? c.windowWithPlugin : c.windowWithoutPlugin;
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(why))) << window.err.toStdString();
    if (!waylandPlugin() && *c.waylandDisplay) {
        EXPECT_TRUE(lines[0].contains(QStringLiteral("qt6-wayland"))) << window.err.toStdString();
    }
}

// Qt's Wayland platform asked for by name where the session has an X
// display and no Wayland one: the missing WAYLAND_DISPLAY is why, not the X
// display that Qt was never asked to use.
TEST(NoScreenOnTheAskedPlatform, QtQpaPlatformWithoutItsDisplayIsNamedAsWhy) {
    if (!platformPluginIn(platformPluginFolders(), QStringLiteral("wayland")))
        GTEST_SKIP() << "Qt's wayland platform plug-in is not installed (qt6-wayland)";
    QTemporaryDir dir;
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const test::ProgramRun window = test::runProgram(QStringLiteral(VEXMIRA_BINARY), {}, env, dir.path());
    EXPECT_NE(window.status, 0);
    const QStringList lines = window.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << window.err.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("QT_QPA_PLATFORM が Qt の wayland プラットフォームを指定していますが、"
                                                 "WAYLAND_DISPLAY が設定されていません")))
        << window.err.toStdString();
    EXPECT_FALSE(lines[0].contains(QStringLiteral(":97"))) << window.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sessions, NoScreen, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
