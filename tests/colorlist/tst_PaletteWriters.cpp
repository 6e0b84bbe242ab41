#include "colorlist/PaletteWriters.h"

#include "PaletteLists.h"

#include <QTest>

using colorlist::ColorEntry;
using colorlist::ColorList;
using colorlist::PaletteFormat;
using paletteLists::names;
using paletteLists::values;

Q_DECLARE_METATYPE(PaletteFormat)

class tst_PaletteWriters : public QObject
{
    Q_OBJECT
private slots:
    void cssIdentifiersAreUniqueAndFollowTheRule_data();
    void cssIdentifiersAreUniqueAndFollowTheRule();
    void writersGiveTheFormatsBytes_data();
    void writersGiveTheFormatsBytes();
    void whatIsWrittenReadsBack_data();
    void whatIsWrittenReadsBack();
};

// Worked by hand from the rule: lower case, runs of other characters as one "-", none at either end, "c-" before a
// digit, "color" for nothing, and -2, -3 for the second and third use.
void tst_PaletteWriters::cssIdentifiersAreUniqueAndFollowTheRule_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("identifiers");
    QTest::newRow("the rule") << QStringList{"3rd shade", "--Brand--", "Caf\u00E9 au lait", "Sea  Green!", "#FF0000"}
                              << QStringList{"c-3rd-shade", "brand", "caf-au-lait", "sea-green", "ff0000"};
    QTest::newRow("nothing left") << QStringList{"", "!!!", "\u00E9"} << QStringList{"color", "color-2", "color-3"};
    QTest::newRow("duplicates numbered") << QStringList{"Red", "red", "RED!"} << QStringList{"red", "red-2", "red-3"};
    QTest::newRow("a number another name took")
        << QStringList{"Red", "Red 2", "red", "red"} << QStringList{"red", "red-2", "red-3", "red-4"};
    QTest::newRow("a name like a numbered one")
        << QStringList{"Red", "red", "Red 2"} << QStringList{"red", "red-2", "red-2-2"};
}

void tst_PaletteWriters::cssIdentifiersAreUniqueAndFollowTheRule()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, identifiers);
    QCOMPARE(colorlist::cssIdentifiers(names), identifiers);
}

// The bytes written by hand from each format's description: 2E8B57 is 46 139 87, 87CEEB is 135 206 235.
void tst_PaletteWriters::writersGiveTheFormatsBytes_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("gpl") << PaletteFormat::Gimp
                         << QByteArray("GIMP Palette\nName: Huebench colors\n#\n 46 139  87\tSea green\n"
                                       "  0   0 255\t0000FF\n135 206 235\tSky \xC3\xA9t\xC3\xA9\n");
    QTest::newRow("css") << PaletteFormat::Css
                         << QByteArray(":root {\n  --sea-green: #2E8B57;\n  --c-0000ff: #0000FF;\n"
                                       "  --sky-t: #87CEEB;\n}\n");
    QTest::newRow("txt") << PaletteFormat::Text
                         << QByteArray("#2E8B57 Sea green\n#0000FF 0000FF\n#87CEEB Sky \xC3\xA9t\xC3\xA9\n");
}

void tst_PaletteWriters::writersGiveTheFormatsBytes()
{
    QFETCH(PaletteFormat, format);
    QFETCH(QByteArray, bytes);
    // GIVEN values in either case, an empty name, and two values the list holds unchecked
    const ColorList entries{{"Sea green", "2e8b57"},
                            {"", "0000ff"},
                            {"Short", "12345"},
                            {"Sky \u00E9t\u00E9", "87CEEB"},
                            {"Not hex", "GG0000"}};
    const colorlist::PaletteExport written = colorlist::writePalette(format, entries);
    QCOMPARE(written.bytes, bytes);
    QCOMPARE(written.written, qsizetype(3));
    QCOMPARE(written.leftOut, qsizetype(2));
}

void tst_PaletteWriters::whatIsWrittenReadsBack_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::newRow("gpl") << PaletteFormat::Gimp;
    QTest::newRow("css") << PaletteFormat::Css;
    QTest::newRow("txt") << PaletteFormat::Text;
}

void tst_PaletteWriters::whatIsWrittenReadsBack()
{
    QFETCH(PaletteFormat, format);
    // GIVEN names of every kind the list stores, twice the same, and values in either case
    const ColorList entries{{"Sea green", "2E8B57"},   {"Sea green", "2e8b57"},
                            {"Say 'hi' #1", "000000"}, {"Caf\u00E9 \U0001F600 au lait", "FFFFFF"},
                            {"a  b", "0A0B0C"},        {"rgb(1, 2, 3)", "010203"},
                            {"--x: red;", "FF0000"},   {QString(1000, u'n'), "ABCDEF"}};
    // WHEN the list is written and the file read back
    const ColorList read =
        colorlist::importedEntries(colorlist::readPalette(format, colorlist::writePalette(format, entries).bytes));
    // THEN every value comes back in upper case, and every name, as an identifier through CSS
    QCOMPARE(values(read),
             (QStringList{"2E8B57", "2E8B57", "000000", "FFFFFF", "0A0B0C", "010203", "FF0000", "ABCDEF"}));
    const QStringList written = names(entries);
    QCOMPARE(names(read), format == PaletteFormat::Css ? colorlist::cssIdentifiers(written) : written);
}

QTEST_MAIN(tst_PaletteWriters)
#include "tst_PaletteWriters.moc"
