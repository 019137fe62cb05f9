/*
 * Checks how the screen's resolution, size, scale and colour profile are reported on the
 * information page and, on Unix, how the first two appear in the information file. Each test runs
 * once per row of a table of fake screens, one row standing for no screen. The fixture loads the
 * row into the fake platform; the test then fills a page or writes a file and compares the texts.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/cli/info_cli.h"
#include "device/device_info_page.h"
#include "platform/app_context.h"
#include "support/fake_platform.h"
#include "support/info_file_text.h"
#include "support/stderr_capture.h"

namespace vex {
namespace {

// The information page reports the screen as a program that knows the
// screen's scale reads it: device pixels, and the scale beside them.
struct ScreenCase {
    const char* name;
    int logicalDpi;
    double ratio;
    QSize deviceSize;
    // Why there is no screen; empty means there is one. The tests branch on its first character.
    const char* absence;
    const char* pixels;
    const char* width;
    const char* height;
    const char* scale;
};

// The resolution shown is logical dpi times ratio, 96 * 1.5 = 144, and the scale is the ratio
// alone, so 120 dpi at ratio 1 stays 100%. The size is already in device pixels and is not
// multiplied.
const ScreenCase kScreens[] = {
    {"Unscaled", 96, 1.0, {1920, 1080}, "", "96", "1920", "1080", "100%"},
    {"TwoHundredPercent", 96, 2.0, {2560, 1600}, "", "192", "2560", "1600", "200%"},
    {"OneHundredFiftyPercent", 96, 1.5, {1920, 1200}, "", "144", "1920", "1200", "150%"},
    {"LargeFonts", 120, 1.0, {1024, 768}, "", "120", "1024", "768", "100%"},
    // A stand-in's figures are not the screen's: none are shown.
    {"NoScreen", 96, 1.0, {800, 800}, "neither DISPLAY nor WAYLAND_DISPLAY is set", "", "", "", ""},
};

// Rows are named by their name in the test list too.
void PrintTo(const ScreenCase& row, std::ostream* out) { *out << row.name; }

class ScreenFacts : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // Runs after context has been built, so the row's values count only because they are read from
    // the fake later, when a page or file is filled.
    ScreenFacts() {
        const ScreenCase& c = GetParam();
        fake.screen.pixelsPerInch = c.logicalDpi;
        fake.screen.ratio = c.ratio;
        fake.screen.screenSize = c.deviceSize;
        fake.screen.absence = QString::fromUtf8(c.absence);
        fake.printer.SetPrinterIndex(-1);
    }
    // Must be declared before context, whose initialiser uses it.
    test::FakePlatform fake;
    AppContext context{fake.platform()};
};

TEST_P(ScreenFacts, ThePageShowsTheDeviceFiguresAndTheScale) {
    const ScreenCase& c = GetParam();
    DeviceInfoPage page(context);
    page.ShowDeviceInfo();
    // A missing field gives a text no row expects; an empty one would pass in the NoScreen row.
    const auto text = [&page](const char* name) {
        auto* edit = page.findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("(missing)");
    };
    EXPECT_EQ(text("ESpixels"), QString::fromUtf8(c.pixels));
    EXPECT_EQ(text("ESwidth"), QString::fromUtf8(c.width));
    EXPECT_EQ(text("ESheight"), QString::fromUtf8(c.height));
    auto* scale = page.findChild<QLabel*>(QStringLiteral("LSscale"));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->text(), QString::fromUtf8(c.scale));
    EXPECT_GE(scale->width(), scale->sizeHint().width());
}

#ifdef Q_OS_UNIX
TEST_P(ScreenFacts, TheInformationFileKeepsItsKeysAndOrderAndSaysWhenThereIsNoScreen) {
    const ScreenCase& c = GetParam();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("report.inf"));
    test::StderrCapture err;
    writeInfoFileCommand(context, name);
    const QString said = QString::fromUtf8(err.text());
    // One unbroken block, so key names, order and CRLF line ends are checked together. Without a
    // screen the keys stay and their values are empty.
    const QString expected = QStringLiteral("\r\n[Display]\r\nDisplay_Pixels=%1\r\nDisplay_Width=%2\r\nDisplay_Height=%3\r\n"
                                            "Display_IcomFont=IPAPGothic\r\n")
                                 .arg(QString::fromUtf8(c.pixels), QString::fromUtf8(c.width),
                                      QString::fromUtf8(c.height));
    EXPECT_TRUE(test::infoFileText(name).contains(expected)) << test::infoFileText(name).toStdString();
    if (*c.absence) {
        // One line, naming why.
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith(QStringLiteral("vexmira: warning: no screen to report: "))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.absence))) << said.toStdString();
    } else {
        EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    }
}
#endif

// The screen's colour profile, described; sRGB assumed where the desktop
// publishes none; nothing where there is no screen.
TEST_P(ScreenFacts, ThePageDescribesTheScreensColourProfile) {
    const bool realScreen = !*GetParam().absence;
    DeviceInfoPage page(context);
    page.ShowDeviceInfo();
    auto* profile = page.findChild<QLineEdit*>(QStringLiteral("ESprofile"));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->text(), realScreen ? QStringLiteral("なし（sRGB とみなします）") : QString());
    // A profile of the desktop's: a header and one 'desc' tag.
    QByteArray published(128 + 4 + 12, '\0');
    published.replace(36, 4, "acsp");
    published[131] = 1;
    published.replace(132, 4, "desc");
    // The profile's numbers are big-endian and only their lowest byte is set here, so they must
    // stay below 256. The offset is the size before the tag data is appended, 128 + 4 + 12 = 144.
    published[139] = static_cast<char>(published.size());
    const QByteArray text("Office monitor D65");
    // 12 bytes ahead of the text, 18 of text and a closing NUL make 31.
    published[143] = static_cast<char>(12 + text.size() + 1);
    published += QByteArray("desc\0\0\0\0\0\0\0", 11) + static_cast<char>(text.size() + 1) + text + '\0';
    fake.screen.iccProfile = published;
    // The same page is filled again and must replace the earlier text; without a screen, even a
    // published profile must not show.
    page.ShowDeviceInfo();
    EXPECT_EQ(profile->text(), realScreen ? QStringLiteral("Office monitor D65") : QString());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFacts, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex
