#include <gtest/gtest.h>

#include <ostream>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/info_file_text.h"
#include "support/program_run.h"

namespace vex {
namespace {

// --info on a real X server of 1280 × 1024 under Qt's scale factor: the
// screen's figures are the device's, as a program that knows the screen's
// scale reads them (Qt itself says 96 dpi and 640 × 512 at 200 %).
struct ScaleCase {
    const char* name;
    const char* factor;
    const char* lines;
};

const ScaleCase kScales[] = {
    {"Unscaled", "1", "Display_Pixels=96\r\nDisplay_Width=1280\r\nDisplay_Height=1024\r\n"},
    {"TwoHundredPercent", "2", "Display_Pixels=192\r\nDisplay_Width=1280\r\nDisplay_Height=1024\r\n"},
    // 1024 / 1.5 is no whole number of logical pixels: the size is the
    // device's own, not the logical one times the scale.
    {"OneHundredFiftyPercent", "1.5", "Display_Pixels=144\r\nDisplay_Width=1280\r\nDisplay_Height=1024\r\n"},
};

// Rows are named by their name in the test list too.
void PrintTo(const ScaleCase& row, std::ostream* out) { *out << row.name; }

class ScaledScreenInfo : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledScreenInfo, TheFileGivesTheDeviceFigures) {
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
    QTemporaryDir dir;
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam().factor));
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    const test::ProgramRun run = test::runProgram(
        xvfbRun,
        {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24 -nolisten tcp"),
         QStringLiteral(VEXMIRA_BINARY), QStringLiteral("--info"), QStringLiteral("report.inf")},
        env, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("no screen"))) << run.err.toStdString();
    const QString text = test::infoFileText(dir.filePath(QStringLiteral("report.inf")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n[Display]\r\n") + QString::fromLatin1(GetParam().lines)))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenInfo, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
