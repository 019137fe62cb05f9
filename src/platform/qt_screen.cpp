#include "platform/qt_screen.h"

#include "platform/display_platform.h"
#include "platform/native_screen.h"
#include "platform/screen_profile.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <utility>

namespace vex {

namespace {
// A profile larger than this is no screen's.
constexpr qint64 kMaxProfileBytes = 64 * 1024 * 1024;

QScreen* primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

bool isStandInPlatform(const QString& platformName) {
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

QtScreen::QtScreen() {
    const QScreen* screen = primary();
    pixelsPerInch_ = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    devicePixelRatio_ = screen ? screen->devicePixelRatio() : 1.0;
    // Qt's offscreen and minimal platforms invent a screen (800 × 800 at
    // 96 dpi): its figures are not the user's screen's.
    if (!screen || isStandInPlatform(QGuiApplication::platformName())) absenceReason_ = noScreenCause();
}

QSize QtScreen::size() const {
    const QScreen* screen = primary();
    if (!screen) return QSize(0, 0);
    if (const std::optional<QSize> native = nativeScreenSize(*screen)) return *native;
    // Qt's size is logical: the device's is that times the scale.
    const QSize logical = screen->size();
    return {static_cast<int>(std::lround(logical.width() * devicePixelRatio_)),
            static_cast<int>(std::lround(logical.height() * devicePixelRatio_))};
}

QRect QtScreen::workArea() const {
    const QScreen* screen = primary();
    return screen ? screen->availableGeometry() : QRect();
}

QStringList QtScreen::Fonts() const { return QFontDatabase::families(); }

QString QtScreen::iconFontName() const {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

namespace {
ScreenProfileFileReader& profileFileReader() {
    static ScreenProfileFileReader reader;
    return reader;
}
}  // namespace

void setScreenProfileFileReader(ScreenProfileFileReader reader) { profileFileReader() = std::move(reader); }

QByteArray QtScreen::screenIccProfile() const {
    if (!iccProfile_) {
        iccProfile_ = QByteArray();
        const QScreen* screen = primary();
        if (screen && absenceReason_.isEmpty()) {
            const PublishedScreenProfile published = publishedScreenProfile(*screen);
            if (!published.bytes.isEmpty()) {
                iccProfile_ = published.bytes;
            } else if (!published.file.isEmpty()) {
                // A file that cannot be read counts as none published.
                if (const ScreenProfileFileReader& read = profileFileReader()) iccProfile_ = read(published.file, kMaxProfileBytes);
            }
        }
    }
    return *iccProfile_;
}

}  // namespace vex
