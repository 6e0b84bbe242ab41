#include "colorlist/PaletteFormats.h"

#include "PaletteLists.h"

#include "colorlist/ColorListFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using colorlist::ColorEntry;
using colorlist::ColorList;
using colorlist::PaletteColors;
using colorlist::PaletteFormat;
using paletteLists::described;
using paletteLists::names;

Q_DECLARE_METATYPE(PaletteFormat)

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QDir(QStringLiteral(HUEBENCH_PALETTES)).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the test palette %s", name);
    return file.readAll();
}

} // namespace

class tst_PaletteFormats : public QObject
{
    Q_OBJECT
private slots:
    void formatComesFromTheExtension_data();
    void formatComesFromTheExtension();
    void gimpReader_data();
    void gimpReader();
    void textReader_data();
    void textReader();
    void palettesReadAsShipped_data();
    void palettesReadAsShipped();
    void bytesReadAsUtf8OrLatin1ByLine();
    void readingStopsAtTheFirstColorPastTheMost_data();
    void readingStopsAtTheFirstColorPastTheMost();
    void importedNamesAreStorable_data();
    void importedNamesAreStorable();
};

void tst_PaletteFormats::formatComesFromTheExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format"); // -1 for none
    QTest::newRow("gpl") << "colors.gpl" << int(PaletteFormat::Gimp);
    QTest::newRow("upper case") << "COLORS.GPL" << int(PaletteFormat::Gimp);
    QTest::newRow("css") << "theme.Css" << int(PaletteFormat::Css);
    QTest::newRow("txt") << "notes.txt" << int(PaletteFormat::Text);
    QTest::newRow("tokens.json") << "brand.Tokens.JSON" << int(PaletteFormat::Tokens);
    QTest::newRow("tokens") << "brand.tokens" << int(PaletteFormat::Tokens);
    QTest::newRow("any json") << "brand.json" << int(PaletteFormat::Tokens);
    QTest::newRow("other") << "colors.pal" << -1;
    QTest::newRow("a name without a dot") << "gpl" << -1;
    QTest::newRow("a second extension") << "colors.gpl.bak" << -1;
}

void tst_PaletteFormats::formatComesFromTheExtension()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    const std::optional<PaletteFormat> found = colorlist::paletteFormatOf(file);
    QCOMPARE(found ? int(*found) : -1, format);
}

// The lines are written by hand in the shapes GIMP writes and reads; the clamping is GIMP's (atoi, then 0-255).
void tst_PaletteFormats::gimpReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("as GIMP writes it")
        << "GIMP Palette\nName: Test\nColumns: 3\n#\n255   0   0\tRed\n  0 128 255\tSky blue\n"
        << QStringList{"255 0 0|Red", "0 128 255|Sky blue"};
    QTest::newRow("name after spaces, trailing blanks dropped") << "  1 2 3   Dark  grey \t\n"
                                                                << QStringList{"1 2 3|Dark  grey"};
    QTest::newRow("numbers apart by tabs") << "1\t2\t3\tTabbed\n" << QStringList{"1 2 3|Tabbed"};
    QTest::newRow("a tab inside the name") << "1 2 3\tA\tB\n" << QStringList{"1 2 3|A\tB"};
    QTest::newRow("no name") << "10 20 30\n40 50 60   \n" << QStringList{"10 20 30|", "40 50 60|"};
    QTest::newRow("out of range, clamped") << "300 -4 +7 Over\n99999999999999999999 0 -0 Huge\n"
                                           << QStringList{"255 0 7|Over", "255 0 0|Huge"};
    QTest::newRow("comments, header lines and noise skipped")
        << "# 1 2 3 comment\n  # 4 5 6\nName: 1 2 3\nColumns: 16\n1 2\n1 2 x\nabc 1 2 3\n12abc 0 0 y\n1 2 3x\n"
        << QStringList{};
    QTest::newRow("CR LF, lone CR, no last line end")
        << "1 2 3\tA\r\n4 5 6\tB\r7 8 9\tC" << QStringList{"1 2 3|A", "4 5 6|B", "7 8 9|C"};
    QTest::newRow("no header needed") << "0 0 0 Black" << QStringList{"0 0 0|Black"};
}

void tst_PaletteFormats::gimpReader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colors);
    QCOMPARE(described(colorlist::readGimpPalette(text)), colors);
}

// Values worked by hand from the CSS Color definitions: hsl(120 100% 25%) is green 127.5, rounded up to 128.
void tst_PaletteFormats::textReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("hex and a name") << "#FF8000 Orange\n" << QStringList{"255 128 0|Orange"};
    QTest::newRow("short hex, no name") << "#f80\n" << QStringList{"255 136 0|"};
    QTest::newRow("function with blanks inside") << "rgb(255, 0, 0)  Red alert \nrgb(0 128 255 / 50%)\tSky\n"
                                                 << QStringList{"255 0 0|Red alert", "0 128 255|Sky"};
    QTest::newRow("hsl") << "hsl(120, 100%, 25%) Forest" << QStringList{"0 128 0|Forest"};
    QTest::newRow("keyword, blanks before it") << "  rebeccapurple\n\tteal  Deep water\n"
                                               << QStringList{"102 51 153|", "0 128 128|Deep water"};
    QTest::newRow("lines that hold no color")
        << "\n// comment\nnot a color\nrgb(1, 2\n#12345 five digits\n#FF0000name\ntransparent Clear\n"
        << QStringList{};
}

void tst_PaletteFormats::textReader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colors);
    QCOMPARE(described(colorlist::readTextColors(text)), colors);
}

// Palettes written for these tests in the shapes of the palettes that drawing programs ship and write; the values
// are read off the files by hand.
void tst_PaletteFormats::palettesReadAsShipped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("harbor.gpl") << fixture("harbor.gpl") << PaletteFormat::Gimp
                                << QStringList{"12 34 56|Deep water", "255 140 0|Buoy orange", "240 240 232|Sail",
                                               "0 0 0|", "70 130 180|Steel blue (light)"};
    QTest::newRow("meadow.gpl") << fixture("meadow.gpl") << PaletteFormat::Gimp
                                << QStringList{"34 139 34|Grass", "255 255 0|Buttercup", "128 0 128|Violet #2"};
    // hsl(200, 100%, 40%): chroma 0.8, so blue 204 and green 0.8 * 2/3 of 255, 136.
    QTest::newRow("theme.css") << fixture("theme.css") << PaletteFormat::Css
                               << QStringList{"250 248 240|paper",
                                              "34 34 34|ink",
                                              "0 136 204|accent",
                                              "17 17 17|paper",
                                              "255 99 71|a:hover, a:focus color",
                                              "0 0 0|.banner background",
                                              "0 0 255|.banner background"};
    QTest::newRow("notes.txt") << fixture("notes.txt") << PaletteFormat::Text
                               << QStringList{"30 144 255|Link blue", "255 99 71|Warning", "0 128 0|Forest",
                                              "255 215 0|"};
    // One palette in the wide encodings, each file starting with its byte order mark (made with iconv); the UTF-32LE
    // mark starts with the UTF-16LE one.
    const QStringList garden{"34 139 34|Grün", "0 0 255|青", "255 215 0|🌼 Daisy"};
    QTest::newRow("garden-utf16le.gpl") << fixture("garden-utf16le.gpl") << PaletteFormat::Gimp << garden;
    QTest::newRow("garden-utf16be.txt") << fixture("garden-utf16be.txt") << PaletteFormat::Text << garden;
    QTest::newRow("garden-utf32le.gpl") << fixture("garden-utf32le.gpl") << PaletteFormat::Gimp << garden;
    QTest::newRow("garden-utf32be.txt") << fixture("garden-utf32be.txt") << PaletteFormat::Text << garden;
    // The Design Tokens test suite's example of a $root token and an alias of it; 0.4, 0.7 and 0.8 of 255 are 102,
    // 178.5 and 204.
    QFile rootToken(QStringLiteral(HUEBENCH_DESIGN_TOKENS "/examples/test-suite/positive/references/"
                                                          "curly-brace-root-token.json"));
    QVERIFY(rootToken.open(QIODevice::ReadOnly));
    QTest::newRow("curly-brace-root-token.json")
        << rootToken.readAll() << PaletteFormat::Tokens
        << QStringList{"0 102 204|colors.brand", "102 179 255|colors.brand.light", "0 102 204|aliases.primary"};
}

void tst_PaletteFormats::palettesReadAsShipped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PaletteFormat, format);
    QFETCH(QStringList, colors);
    QCOMPARE(described(colorlist::readPalette(format, bytes)), colors);
}

void tst_PaletteFormats::bytesReadAsUtf8OrLatin1ByLine()
{
    // GIVEN one line in Latin-1 and one in UTF-8, after a byte order mark, and a NUL in a third line's name
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF"
                                        "1 2 3\tCaf\xE9\n4 5 6\tCaf\xC3\xA9\r\n7 8 9\tA") +
                             '\0' + "B\n";
    // THEN each line reads as it was written, the mark is gone, and the NUL becomes a space in the stored name
    const PaletteColors colors = colorlist::readPalette(PaletteFormat::Gimp, bytes);
    QCOMPARE(described(colors), (QStringList{QStringLiteral("1 2 3|Caf\u00E9"), QStringLiteral("4 5 6|Caf\u00E9"),
                                             QStringLiteral("7 8 9|A") + QChar(0) + u'B'}));
    QCOMPARE(names(colorlist::importedEntries(colors)),
             (QStringList{QStringLiteral("Caf\u00E9"), QStringLiteral("Caf\u00E9"), QStringLiteral("A B")}));
    // AND a BOM does not hide the first color of a text file
    QCOMPARE(described(colorlist::readPalette(PaletteFormat::Text, "\xEF\xBB\xBF#FF0000 red")),
             QStringList{"255 0 0|red"});
}

void tst_PaletteFormats::readingStopsAtTheFirstColorPastTheMost_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QByteArray>("bytes"); // five colors, 1 1 1 to 5 5 5
    QTest::newRow("GIMP") << PaletteFormat::Gimp << QByteArray("1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n");
    QTest::newRow("CSS, across declarations and inside one")
        << PaletteFormat::Css << QByteArray("--a: #010101; b { c: #020202 #030303, rgb(4 4 4) } --e: #050505");
    QTest::newRow("text") << PaletteFormat::Text << QByteArray("#010101\n#020202\n#030303\n#040404\n#050505");
    QTest::newRow("tokens, two in a group")
        << PaletteFormat::Tokens << QByteArray(R"({"$type": "color", "a": {"$value": "#010101"},
            "g": {"b": {"$value": "#020202"}, "c": {"$value": "#030303"}}, "d": {"$value": "#040404"},
            "e": {"$value": "#050505"}})");
}

void tst_PaletteFormats::readingStopsAtTheFirstColorPastTheMost()
{
    QFETCH(PaletteFormat, format);
    QFETCH(QByteArray, bytes);
    const auto reds = [](const PaletteColors& colors) {
        QList<int> out;
        for (const colorlist::PaletteColor& color : colors)
            out << color.color.red;
        return out;
    };
    QCOMPARE(reds(colorlist::readPalette(format, bytes)), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(reds(colorlist::readPalette(format, bytes, 5)), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(reds(colorlist::readPalette(format, bytes, 2)), (QList<int>{1, 2, 3}));
    QCOMPARE(reds(colorlist::readPalette(format, bytes, 0)), QList<int>{1});
}

// The name rule as Add Current Color stores a name, with the replacements a palette's text needs.
void tst_PaletteFormats::importedNamesAreStorable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("kept") << "Sea green"
                          << "Sea green";
    QTest::newRow("empty") << ""
                           << "2E8B57";
    QTest::newRow("blanks only") << " \t "
                                 << "2E8B57";
    QTest::newRow("double quotes") << "Say \"hi\""
                                   << "Say 'hi'";
    QTest::newRow("tab and line breaks") << "a\tb\r\nc\u2028d"
                                         << "a b  c d";
    QTest::newRow("control characters") << QStringLiteral("a") + QChar(0) + QChar(0x7F) + u'b' << "a  b";
    QTest::newRow("the marker's name") << "(Empty)"
                                       << "Empty";
    QTest::newRow("the marker's name in blanks") << "  (Empty)\t"
                                                 << "Empty";
    QTest::newRow("cut to 1000") << QString(1500, u'x') << QString(1000, u'x');
    QTest::newRow("cut before a pair of halves")
        << QString(999, u'x') + QStringLiteral("\U0001F600") << QString(999, u'x');
}

void tst_PaletteFormats::importedNamesAreStorable()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const QString result = colorlist::importedName(name, QStringLiteral("2E8B57"));
    QCOMPARE(result, stored);
    QVERIFY(colorlist::isStorable(result));
}

QTEST_MAIN(tst_PaletteFormats)
#include "tst_PaletteFormats.moc"
