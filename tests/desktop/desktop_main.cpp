// The desktop tests: the program's windows on an X server with the openbox
// window manager, in the Japanese locale, as a user's session has them.
// Every test process starts a desktop of its own; listing the tests needs
// none.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "app/startup.h"
#include "desktop/desktop_session.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i) listing = listing || std::strstr(argv[i], "--gtest_list_tests");
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();

    vex::test::DesktopSession session;
    if (!session.start(QStringLiteral(VEXMIRA_TEST_DATA_DIR "/openbox/rc.xml"))) {
        vex::test::desktopProblem() = session.problem();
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
