#include "Picture.h"

#include "platform/files/WholeFile.h"
#include "platform/widgets/PictureBox.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <limits>

namespace picker {

std::optional<QImage> loadPicture(const QString& path)
{
    // No picture file the reader may decode is larger than what it may allocate for the pixels.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    FileRead file = readWholeFile(path, limit > 0 ? limit : std::numeric_limits<qint64>::max());
    if (file.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Decoding costs about four bytes a pixel; a header that claims more than the reader may allocate is refused
    // before any decoding time is spent on it.
    const QSize size = reader.size();
    if (limit > 0 && size.isValid() && qint64(size.width()) * size.height() * 4 > limit)
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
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
