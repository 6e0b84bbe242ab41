#include "Picture.h"

#include "platform/widgets/PictureBox.h"

#include <QImageReader>
#include <QPainter>

namespace picker {

std::optional<QImage> loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Decoding costs about four bytes a pixel; a header that claims more than the reader may allocate is refused
    // before any decoding time is spent on it.
    const QSize size = reader.size();
    const qint64 limit = qint64(reader.allocationLimit()) * 1024 * 1024;
    if (limit > 0 && size.isValid() && qint64(size.width()) * size.height() * 4 > limit)
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    // The reader scales a name ending in "@2x" down for high-DPI screens; the picker shows every pixel.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

colour::ColorValue displayedColor(const QImage& picture, QPoint pixel)
{
    QImage shown(1, 1, QImage::Format_RGB32);
    shown.fill(toQColor(imageBackColor));
    {
        QPainter painter(&shown);
        painter.drawImage(QPoint(0, 0), picture, QRect(pixel, QSize(1, 1)));
    }
    return fromQColor(shown.pixelColor(0, 0));
}

} // namespace picker
