#include "PictureDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>

namespace {

// How many drawings may stand one within another. The check decodes each held picture as its own, and a chain of
// percent-encoded drawings grows by only a few bytes a level, so without a bound one file could hold thousands.
constexpr int mostNestedDrawings = 8;

constexpr QLatin1String dataLink("data:");

bool namesOtherFiles(const QByteArray& drawing, int depth);

bool hasName(QStringView qualifiedName, QLatin1String name)
{
    return qualifiedName == name || qualifiedName.endsWith(QLatin1Char(':') + name);
}

// The format Qt's picture reader takes the bytes for, told by their content.
QByteArray formatOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// Whether Qt's reader may be handed the bytes, of the format it takes them for: a compressed drawing cannot be
// looked into without a decompressor the program does not have.
bool mayDecode(const QByteArray& format, const QByteArray& bytes, int depth)
{
    return format != "svgz" && (format != "svg" || (depth < mostNestedDrawings && !namesOtherFiles(bytes, depth)));
}

std::optional<QImage> decodeAt(const QByteArray& bytes, int depth)
{
    if (!mayDecode(formatOf(bytes), bytes, depth))
        return std::nullopt;
    // Decoded as Qt's SVG reader decodes a picture held as data, its format told by its content.
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

// Whether the picture a data: link holds may be decoded, read each way Qt's SVG reader has read one. Older readers
// decode the base64 text after the link's last "base64,"; newer ones read the link as a data URL, percent-encoded
// and base64 where its media type says so, and when that gives no picture they open the link's text as a file
// name, so that reading must give a picture.
bool holdsDecodablePicture(QStringView link, int depth)
{
    const QStringView trimmed = link.trimmed();
    const QByteArray url = QByteArray::fromPercentEncoding(trimmed.sliced(dataLink.size()).toUtf8());
    const qsizetype comma = url.indexOf(',');
    if (comma < 0)
        return false;
    QByteArray data = url.sliced(comma + 1);
    if (url.first(comma).trimmed().toLower().endsWith(";base64"))
        data = QByteArray::fromBase64(data);
    if (!decodeAt(data, depth))
        return false;
    const QLatin1String base64("base64,");
    const qsizetype at = trimmed.lastIndexOf(base64);
    if (at < 0)
        return true;
    const QByteArray older = QByteArray::fromBase64(trimmed.sliced(at + base64.size()).toLatin1());
    // Bytes that are no picture give the older reader nothing, and it opens nothing in their place.
    return older == data || mayDecode(formatOf(older), older, depth);
}

// Whether a drawing would have its reader open any file but itself. Qt's SVG reader loads an <image> from the
// file its link names (even "#id" is a file name there, and a pipe stalls it) and a style sheet from the file an
// <?xml-stylesheet?> names; an image's data: link it decodes into a picture of its own, which may be a drawing
// again. The drawing is read here as that reader reads it, internal entities resolved and prefixes kept, and
// anything it cannot read whole counts as naming others, since the reader stops there too and gives no picture.
bool namesOtherFiles(const QByteArray& drawing, int depth)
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
            if (!hasName(attribute.qualifiedName(), QLatin1String("href")))
                continue;
            const QStringView link = attribute.value();
            if (link.startsWith(dataLink)) {
                if (image && !holdsDecodablePicture(link, depth + 1))
                    return true;
            } else if (image || !link.startsWith(QLatin1Char('#'))) {
                // A fragment names an element of the drawing, but for an image.
                return true;
            }
        }
    }
    return xml.hasError();
}

} // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes)
{
    return decodeAt(bytes, 0);
}
