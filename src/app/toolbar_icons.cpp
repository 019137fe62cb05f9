#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

namespace vex {

namespace {

QIcon iconFromSvg(const QString& resource, std::initializer_list<int> sizes) {
    QSvgRenderer renderer(resource);
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon toolbarIcon(int index) {
    static const std::array<const char*, 6> names{"print", "paper", "orientation", "save", "help", "exit"};
    if (index < 0 || index >= static_cast<int>(names.size())) return QIcon();
    return iconFromSvg(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(names[static_cast<std::size_t>(index)])),
                       {20});
}

QIcon programIcon() { return iconFromSvg(QStringLiteral(":/icons/vexmira.svg"), {16, 32, 48, 64}); }

}  // namespace vex
