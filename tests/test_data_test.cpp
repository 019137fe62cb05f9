#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace vex {
namespace {

// Tests find their fixture files under VEXMIRA_TEST_DATA_DIR: it must name
// the folder that holds them, or a test reading one would fail for the
// wrong reason.
TEST(TestData, TheDataFolderExistsAndHoldsTheFixtures) {
    const QString folder = QStringLiteral(VEXMIRA_TEST_DATA_DIR);
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(
        QFileInfo(QDir(folder).filePath(QStringLiteral("layers/down/src/app/main_window.cpp")))
            .isFile())
        << folder.toStdString();
}

}  // namespace
}  // namespace vex
