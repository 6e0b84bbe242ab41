// Exports a list of names that CSS spells in every way (non-ASCII, a leading digit, characters that need escapes,
// names made unique) as the CSS palette format, for the browser test to load:
//
//     write_css_palette PATH
//
// Prints, one a line, each custom property the program's own CSS reader reads back from the file, as
// "NAME=#RRGGBB" with the name (without its "--") percent-encoded as encodeURIComponent() encodes it. Exits 1 when
// what it reads back is not the names and values written.
#include "colorlist/PaletteCss.h"
#include "colorlist/PaletteWriters.h"

#include <QFile>
#include <QUrl>

#include <cstdio>

using namespace colorlist;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_css_palette PATH\n");
        return 2;
    }
    const ColorList entries{
        {QStringLiteral("Sea green"), QStringLiteral("2E8B57")},
        {QStringLiteral("Gr\u00FCn"), QStringLiteral("00A000")},
        {QStringLiteral("\u9752"), QStringLiteral("0000C0")},
        {QStringLiteral("Caf\u00E9 \U0001F600"), QStringLiteral("6F4E37")},
        {QString(), QStringLiteral("00FF00")},
        {QStringLiteral("3rd shade"), QStringLiteral("333333")},
        {QStringLiteral("100%"), QStringLiteral("646464")},
        {QStringLiteral("Say 'hi' #1"), QStringLiteral("010203")},
        {QStringLiteral("--x: red;"), QStringLiteral("FF0000")},
        {QStringLiteral("rgb(1, 2, 3)"), QStringLiteral("040506")},
        {QStringLiteral("{a} \\b\\"), QStringLiteral("070809")},
        {QStringLiteral("/* c */ \"q\""), QStringLiteral("0A0B0C")},
        {QStringLiteral("a.b/c:d;e"), QStringLiteral("0D0E0F")},
        {QStringLiteral("tab\there\u00A0nbsp"), QStringLiteral("101112")},
        {QStringLiteral("_under"), QStringLiteral("131415")},
        {QStringLiteral("-"), QStringLiteral("161718")},
        {QStringLiteral("Red"), QStringLiteral("EE0000")},
        {QStringLiteral("red"), QStringLiteral("DD0000")},
    };
    const PaletteExport palette = writePalette(PaletteFormat::Css, entries);
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(palette.bytes) != palette.bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }

    QStringList names;
    for (const ColorEntry& entry : entries)
        names << (entry.name.isEmpty() ? entry.value : entry.name);
    const QStringList written = cssNames(names);
    const PaletteColors read = readCssColors(QString::fromUtf8(palette.bytes));
    int status = read.size() == entries.size() ? 0 : 1;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QString value = colour::hexText(read[i].color);
        if (i < entries.size() && (read[i].name != written[i] || value != entries[i].value)) {
            std::fprintf(stderr, "read back %s as %s=#%s\n", qPrintable(written.value(i)), qPrintable(read[i].name),
                         qPrintable(value));
            status = 1;
        }
        std::printf("%s=#%s\n", QUrl::toPercentEncoding(read[i].name, "!~*'()").constData(), qPrintable(value));
    }
    return status;
}
