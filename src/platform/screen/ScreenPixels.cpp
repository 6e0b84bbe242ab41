#include "ScreenPixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>

ScreenPixel screenPixelAt(QPointF global)
{
    QScreen* screen = QGuiApplication::screenAt(QPoint(int(std::floor(global.x())), int(std::floor(global.y()))));
    if (!screen)
        return {};
    // Rounding undoes the division exactly, where the position came from a whole device pixel.
    return {screen, ((global - screen->geometry().topLeft()) * screen->devicePixelRatio()).toPoint()};
}

QImage screenPixels(const ScreenPixel& centre, int radius)
{
    if (!centre.screen)
        return {};
    QScreen* screen = centre.screen;
    const qreal scale = screen->devicePixelRatio();
    const QRect wanted(centre.pixel - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
    // Qt grabs a rectangle given in logical pixels from the screen's corner: it multiplies the corner and the size
    // by the scale, each rounded as a QPoint and a QSize round a product, and grabs those device pixels. A logical
    // corner at or before the wanted one, and a size one more than the wanted width needs, hold it all.
    const QPoint from(std::max(0, int(std::floor(wanted.left() / scale))),
                      std::max(0, int(std::floor(wanted.top() / scale))));
    const QPoint to(int(std::ceil((wanted.right() + 1) / scale)) + 1,
                    int(std::ceil((wanted.bottom() + 1) / scale)) + 1);
    // Where the rectangle would reach the screen's edge, the grab goes to the edge in device pixels itself (a size
    // of -1), since the logical size of the screen is rounded and does not tell where its last device pixel lies.
    const QSize logicalScreen = screen->geometry().size();
    const bool toEdge = to.x() >= logicalScreen.width() || to.y() >= logicalScreen.height();
    QImage grabbed = (toEdge ? screen->grabWindow(0, from.x(), from.y(), -1, -1)
                             : screen->grabWindow(0, from.x(), from.y(), to.x() - from.x(), to.y() - from.y()))
                         .toImage();
    if (grabbed.isNull())
        return {};
    grabbed.setDevicePixelRatio(1);
    QImage pixels(wanted.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter(&pixels).drawImage(from * scale - wanted.topLeft(), grabbed);
    return pixels;
}
