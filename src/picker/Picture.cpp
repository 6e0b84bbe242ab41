#include "Picture.h"

#include "platform/files/WholeFile.h"
#include "platform/widgets/PictureBox.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

#include <limits>

namespace picker {

namespace {

bool hasName(QStringView qualifiedName, QLatin1String name)
{
    return qualifiedName == name || qualifiedName.endsWith(QLatin1Char(':') + name);
}

// Whether a drawing would have its reader open any file but itself. Qt's SVG reader loads an <image> from the
// file its link names (even "#id" is a file name there, and a pipe stalls it) and a style sheet from the file an
// <?xml-stylesheet?> names. The drawing is read here as that reader reads it, internal entities resolved and
// prefixes kept, and anything it cannot read whole counts as naming others, since the reader stops there too and
// gives no picture.
bool namesOtherFiles(const QByteArray& drawing)
{
    QXmlStreamReader xml(drawing);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction &&
            xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"), Qt::CaseInsensitive) == 0)
            return true;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool image = hasName(xml.qualifiedName(), QLatin1String("image"));
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QStringView link = attribute.value();
            // A data: URL is decoded in place; a fragment names an element of the drawing, but for an image.
            if (hasName(attribute.qualifiedName(), QLatin1String("href")) && !link.startsWith(QLatin1String("data:")) &&
                (image || !link.startsWith(QLatin1Char('#'))))
                return true;
        }
    }
    return xml.hasError();
}

} // namespace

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
    // A compressed drawing cannot be looked into without a decompressor the program does not have, so whether it
    // names other files is not known.
    const QByteArray format = reader.format();
    if (format == "svgz" || (format == "svg" && namesOtherFiles(file.bytes)))
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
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
