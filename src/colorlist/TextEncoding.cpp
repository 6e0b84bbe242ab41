#include "TextEncoding.h"

#include "colorlist/TextLines.h"

#include <QStringDecoder>

#include <algorithm>

namespace colorlist {

namespace {

// Qt's UTF-16 and UTF-32 decoders pass a lone surrogate through (and make them of a number past U+10FFFF). It is
// no character: written out it would become U+FFFD, so a name would not read back as it was read.
void withoutLoneSurrogates(QString& text)
{
    QChar* units = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i].isHighSurrogate() && i + 1 < size && units[i + 1].isLowSurrogate())
            ++i;
        else if (units[i].isSurrogate())
            units[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

std::optional<ByteOrderMark> byteOrderMarkOf(QByteArrayView bytes)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    if (!encoding)
        return std::nullopt;
    switch (*encoding) {
    case QStringConverter::Utf8:
        return ByteOrderMark{*encoding, 3};
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return ByteOrderMark{*encoding, 2};
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return ByteOrderMark{*encoding, 4};
    default:
        return std::nullopt;
    }
}

std::optional<QString> wideEncodingName(const ByteOrderMark& mark)
{
    switch (mark.encoding) {
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return QStringLiteral("UTF-16");
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return QStringLiteral("UTF-32");
    default:
        return std::nullopt;
    }
}

LineCoding lineCodingOf(QByteArrayView line)
{
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && line.isValidUtf8() ? LineCoding::Utf8 : LineCoding::Latin1;
}

QString lineText(QByteArrayView part, LineCoding coding)
{
    if (coding == LineCoding::Latin1)
        return QString::fromLatin1(part);
    // QString::fromUtf8 drops a byte order mark at the start of each text; inside a line it is text, so a part that
    // starts with one takes the slower decoder that keeps it.
    if (!part.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(part);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(part);
}

QString decodedText(QByteArrayView bytes)
{
    const std::optional<ByteOrderMark> mark = byteOrderMarkOf(bytes);
    if (mark)
        bytes = bytes.sliced(mark->size);
    if (mark && mark->encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(mark->encoding,
                               QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        withoutLoneSurrogates(text);
        return text;
    }
    if (bytes.isValidUtf8())
        return lineText(bytes, LineCoding::Utf8);
    QString text;
    text.reserve(bytes.size());
    for (TextLines lines(bytes); const auto line = lines.next();) {
        text += lineText(*line, lineCodingOf(*line));
        text += u'\n';
    }
    return text;
}

} // namespace colorlist
