#include "app/toolbar_icons.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <cstring>

#include "app/baked_icons.h"

namespace vex {

namespace {

// The icon of every size the picture was drawn at (an empty icon for a name
// that has none).
QIcon bakedIcon(const char* name) {
    QIcon icon;
    for (int i = 0; i < baked_icons::pictureCount; ++i) {
        const baked_icons::Picture& picture = baked_icons::pictures[i];
        if (std::strcmp(picture.name, name) != 0) continue;
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                           picture.size, QImage::Format_ARGB32_Premultiplied);
        // The table lives as long as the program, so the pixmap may go on
        // reading it; Qt copies it before any change.
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon toolbarIcon(int index) {
    static const std::array<const char*, 7> names{"print", "paper", "orientation", "save",
                                                  "help",  "exit",  "proof"};
    if (index < 0 || index >= static_cast<int>(names.size())) return QIcon();
    return bakedIcon(names[static_cast<std::size_t>(index)]);
}

QIcon programIcon() {
    return bakedIcon("vexmira");
}

}  // namespace vex
