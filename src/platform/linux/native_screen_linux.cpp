#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/native_screen.h"

namespace vex {

std::optional<QSize> nativeScreenSize(const QScreen&) {
    // On X11 with a single output the root window is that output, in
    // device pixels. With several, which part of the root is which output
    // is RandR's to say: the logical size times the scale stands.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::screens().size() != 1)
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!root) return std::nullopt;
    return QSize(root->width_in_pixels, root->height_in_pixels);
}

}  // namespace vex
