#include "Picture.h"

#include "platform/drawing/PictureDecoding.h"
#include "platform/files/WholeFile.h"
#include "platform/widgets/QtColor.h"

#include <QImageReader>
#include <QPainter>

#include <limits>

namespace picker {

std::optional<QImage> loadPicture(const QString& path)
{
    // No picture file the reader may decode is larger than what it may allocate for the pixels.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const FileRead file = readWholeFile(path, limit > 0 ? limit : std::numeric_limits<qint64>::max());
    if (file.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    return decodePicture(file.bytes);
}

colour::ColorValue displayedColor(const QImage& picture, QPoint pixel)
{
    QImage shown(1, 1, QImage::Format_RGB32);
    shown.fill(toQColor(colour::lightGrey));
    {
        QPainter painter(&shown);
        painter.drawImage(QPoint(0, 0), picture, QRect(pixel, QSize(1, 1)));
    }
    return fromQColor(shown.pixelColor(0, 0));
}

} // namespace picker
