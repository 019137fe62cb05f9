#pragma once

#include <QProxyStyle>

namespace vex {

// The window's style: the application's own style, except that the overflow
// arrows of the toolbar and the menu bar are drawn here. Qt's are PNG files,
// and reading a PNG by name makes Qt load every image format plug-in it has
// (GIF, JPEG, TIFF, WebP... with their libraries) to ask each whether it
// reads PNG: 12 M instructions and 1.4 MB of the window's start-up, for an
// arrow that only shows on a screen too narrow for the toolbar.
class WindowStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vex
