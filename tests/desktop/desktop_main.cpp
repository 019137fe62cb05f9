// The desktop tests: the program's windows on an X server with the openbox
// window manager, in the Japanese locale, as a user's session has them; or,
// when VEXMIRA_WESTON_SCALE names a scale, on weston (a Wayland compositor)
// at that scale. Every test process starts a desktop of its own; listing
// the tests needs none.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <optional>

#include "app/startup.h"
#include "desktop/desktop_session.h"
#include "desktop/weston_session.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strstr(argv[i], "--gtest_list_tests");
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    // The desktop asked by ctest's registrations: --desktop-locale=NAME
    // and --weston-scale=N stand for VEXMIRA_DESKTOP_LOCALE and
    // VEXMIRA_WESTON_SCALE.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--desktop-locale="))
            qputenv("VEXMIRA_DESKTOP_LOCALE", argument.mid(int(std::strlen("--desktop-locale="))));
        if (argument.startsWith("--weston-scale="))
            qputenv("VEXMIRA_WESTON_SCALE", argument.mid(int(std::strlen("--weston-scale="))));
    }

    std::optional<vex::test::DesktopSession> x11;
    std::optional<vex::test::WestonSession> weston;
    bool started = false;
    QString problem;
    if (const int scale = vex::test::westonScaleAsked(); scale > 0) {
        weston.emplace();
        started = weston->start(scale, QStringLiteral(VEXMIRA_TEST_DATA_DIR "/weston/weston.ini"));
        if (!started) problem = weston->problem();
    } else {
        x11.emplace();
        started = x11->start(QStringLiteral(VEXMIRA_TEST_DATA_DIR "/openbox/rc.xml"));
        if (!started) problem = x11->problem();
    }
    if (!started) {
        vex::test::desktopProblem() = problem;
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        vex::initApplication();
        vex::loadQtTranslations();
        status = RUN_ALL_TESTS();
    }
    return status;
}
