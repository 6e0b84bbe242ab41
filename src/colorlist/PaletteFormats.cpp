#include "PaletteFormats.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/PaletteCss.h"
#include "colorlist/TextEncoding.h"
#include "colorlist/TextLines.h"
#include "colour/DesignTokens.h"

#include <algorithm>

namespace colorlist {

namespace {

// A format's first extension is the one its files are written with.
constexpr std::pair<QLatin1String, PaletteFormat> extensions[] = {
    {QLatin1String(".gpl"), PaletteFormat::Gimp},      {QLatin1String(".css"), PaletteFormat::Css},
    {QLatin1String(".txt"), PaletteFormat::Text},      {QLatin1String(".tokens.json"), PaletteFormat::Tokens},
    {QLatin1String(".tokens"), PaletteFormat::Tokens}, {QLatin1String(".json"), PaletteFormat::Tokens},
};

// The longest start of a file that can hold the "GIMP Palette" line after its byte order mark and blanks.
constexpr qsizetype gimpHeaderBytes = 256;

// GIMP reads a component with atoi and clamps it; a word that is not a number makes the line no colour here, so
// that lines of noise add no black.
std::optional<int> gimpComponent(QStringView word)
{
    const bool negative = word.startsWith(u'-');
    if (negative || word.startsWith(u'+'))
        word = word.sliced(1);
    if (word.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (c.unicode() - u'0'), 256);
    }
    return negative ? 0 : std::min(value, 255);
}

std::optional<PaletteColor> gimpColorLine(QStringView line)
{
    int rgb[3] = {};
    qsizetype pos = 0;
    for (int& component : rgb) {
        pos = skipBlanks(line, pos);
        qsizetype end = pos;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        const std::optional<int> value = gimpComponent(line.sliced(pos, end - pos));
        if (!value)
            return std::nullopt;
        component = *value;
        pos = end;
    }
    return PaletteColor{withoutTrailingBlanks(line.sliced(skipBlanks(line, pos))).toString(), {rgb[0], rgb[1], rgb[2]}};
}

std::optional<PaletteColor> textColorLine(QStringView line)
{
    const qsizetype start = skipBlanks(line, 0);
    qsizetype end = start;
    int depth = 0;
    while (end < line.size() && (depth > 0 || !isBlank(line[end]))) {
        if (line[end] == u'(')
            ++depth;
        else if (line[end] == u')' && depth > 0)
            --depth;
        ++end;
    }
    const std::optional<colour::Components> color = cssColorWord(line.sliced(start, end - start));
    if (!color)
        return std::nullopt;
    return PaletteColor{withoutTrailingBlanks(line.sliced(skipBlanks(line, end))).toString(), *color};
}

// The colour of every line that holds one, in file order, up to the first past maxColors.
PaletteColors colorsByLine(QStringView text, std::optional<PaletteColor> (*colorOfLine)(QStringView line),
                           qsizetype maxColors)
{
    PaletteColors colors;
    for (TextLines lines(text); colors.size() <= maxColors;) {
        const std::optional<QStringView> line = lines.next();
        if (!line)
            break;
        if (auto color = colorOfLine(*line))
            colors.append(std::move(*color));
    }
    return colors;
}

} // namespace

std::optional<PaletteFormat> paletteFormatOf(QStringView fileName)
{
    for (const auto& [extension, format] : extensions) {
        if (fileName.endsWith(extension, Qt::CaseInsensitive))
            return format;
    }
    return std::nullopt;
}

std::optional<PaletteFormat> paletteFormatOf(QStringView fileName, QByteArrayView bytes)
{
    const QString start = decodedText(bytes.first(std::min(bytes.size(), gimpHeaderBytes)));
    const QStringView line = TextLines(QStringView(start)).next().value_or(QStringView());
    if (withoutTrailingBlanks(line.sliced(skipBlanks(line, 0))) == u"GIMP Palette")
        return PaletteFormat::Gimp;
    return paletteFormatOf(fileName);
}

QLatin1String paletteExtension(PaletteFormat format)
{
    for (const auto& [extension, of] : extensions) {
        if (of == format)
            return extension;
    }
    return {};
}

PaletteColors readGimpPalette(QStringView text, qsizetype maxColors)
{
    return colorsByLine(text, gimpColorLine, maxColors);
}

PaletteColors readTextColors(QStringView text, qsizetype maxColors)
{
    return colorsByLine(text, textColorLine, maxColors);
}

PaletteColors readTokenColors(QStringView text, qsizetype maxColors)
{
    PaletteColors colors;
    for (const colour::ColorToken& token : colour::readColorTokens(text, maxColors))
        colors.append({token.path.join(u'.'), token.color});
    return colors;
}

PaletteColors readPalette(PaletteFormat format, QByteArrayView bytes, qsizetype maxColors)
{
    const QString text = decodedText(bytes);
    switch (format) {
    case PaletteFormat::Gimp:
        return readGimpPalette(text, maxColors);
    case PaletteFormat::Css:
        return readCssColors(text, maxColors);
    case PaletteFormat::Text:
        return readTextColors(text, maxColors);
    case PaletteFormat::Tokens:
        return readTokenColors(text, maxColors);
    }
    return {};
}

QString importedName(QStringView name, const QString& hexText)
{
    name = name.trimmed();
    qsizetype length = std::min(name.size(), maxImportedNameLength);
    // A cut never splits a character in two halves.
    if (isCutOnImport(name) && name[length - 1].isHighSurrogate())
        --length;
    QString stored = name.first(length).toString();
    for (QChar& c : stored) {
        if (c == u'"')
            c = u'\'';
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    stored = storedName(stored.trimmed());
    return stored.isEmpty() ? hexText : stored;
}

bool isCutOnImport(QStringView name)
{
    return name.trimmed().size() > maxImportedNameLength;
}

ColorList importedEntries(const PaletteColors& colors)
{
    ColorList entries;
    entries.reserve(colors.size());
    for (const PaletteColor& color : colors) {
        const QString hex = colour::hexText(color.color);
        entries.append({importedName(color.name, hex), hex});
    }
    return entries;
}

} // namespace colorlist
