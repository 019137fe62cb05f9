#include "platform/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace vex {

namespace {

// Display element numbers of the classic system colours, mapped to the
// nearest role of the platform's palette.
QColor systemColor(int element) {
    const QPalette palette = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    switch (element) {
        case 1:   // desktop background
        case 12:  // application work space
            return palette.color(QPalette::Dark);
        case 2:   // active caption
        case 13:  // highlight
        case 26:  // hot light
        case 27:
        case 29:
            return palette.color(QPalette::Highlight);
        case 3:  // inactive caption
        case 28:
            return palette.color(QPalette::Inactive, QPalette::Highlight);
        case 4:   // menu
        case 30:  // menu bar
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 6:   // window frame
        case 21:  // 3D dark shadow
            return palette.color(QPalette::Shadow);
        case 7:  // menu text
        case 8:  // window text
            return palette.color(QPalette::Text);
        case 9:   // caption text
        case 14:  // highlight text
            return palette.color(QPalette::HighlightedText);
        case 16:  // button shadow
            return palette.color(QPalette::Mid);
        case 17:  // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        case 19:  // inactive caption text
            return palette.color(QPalette::Inactive, QPalette::HighlightedText);
        case 20:  // button highlight
            return palette.color(QPalette::Light);
        case 22:  // 3D light
            return palette.color(QPalette::Midlight);
        case 23:  // tooltip text
            return palette.color(QPalette::ToolTipText);
        case 24:  // tooltip background
            return palette.color(QPalette::ToolTipBase);
        case 10:  // active border
        case 11:  // inactive border
        case 0:   // scroll bar
            return palette.color(QPalette::Window);
        default:
            // An element number the system does not know (25, 31 and
            // above) reads as black, as the system reports it.
            return QColor(Qt::black);
    }
}

}  // namespace

QColor toQColor(TColor color) {
    if (isSystemColor(color)) return systemColor(systemColorElement(color));
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

}  // namespace vex
