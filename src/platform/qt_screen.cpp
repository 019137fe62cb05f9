#include "platform/qt_screen.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace vex {

namespace {
QScreen* primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

QtScreen::QtScreen() {
    const QScreen* screen = primary();
    pixelsPerInch_ = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

QSize QtScreen::size() const {
    const QScreen* screen = primary();
    return screen ? screen->size() : QSize(0, 0);
}

QRect QtScreen::workArea() const {
    const QScreen* screen = primary();
    return screen ? screen->availableGeometry() : QRect();
}

QStringList QtScreen::Fonts() const { return QFontDatabase::families(); }

QString QtScreen::iconFontName() const {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace vex
