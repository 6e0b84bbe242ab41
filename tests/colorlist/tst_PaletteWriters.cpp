/*
 * Checks how a color list is turned into the bytes of the four palette formats. The first tables
 * cover the naming: unique CSS names, unique token names and the escaping of identifiers. Then one
 * list is written in each format and compared byte for byte, along with the counts of entries
 * written, left out and changed. Finally a list of awkward names goes through writePalette(),
 * readPalette() and importedEntries(), which ties the writers to the readers: a change to the
 * spelling on one side has to be matched on the other.
 */
#include "colorlist/PaletteWriters.h"

#include "PaletteLists.h"

#include <QTest>

using colorlist::ColorEntry;
using colorlist::ColorList;
using colorlist::PaletteFormat;
using paletteLists::names;
using paletteLists::values;

// Needed for the format columns below, which store the value in a QVariant-like cell that QFETCH
// reads back by type.
Q_DECLARE_METATYPE(PaletteFormat)

class tst_PaletteWriters : public QObject
{
    Q_OBJECT
private slots:
    void cssNamesAreUniqueAndFollowTheRule_data();
    void cssNamesAreUniqueAndFollowTheRule();
    void tokenNamesAreUniqueAndFollowTheFormatsRule_data();
    void tokenNamesAreUniqueAndFollowTheFormatsRule();
    void identifiersAreSerialisedAsBrowsersDo_data();
    void identifiersAreSerialisedAsBrowsersDo();
    void writersGiveTheFormatsBytes_data();
    void writersGiveTheFormatsBytes();
    void whatIsWrittenReadsBack_data();
    void whatIsWrittenReadsBack();
};

// Worked by hand from the rule: lower case, each white space or control character as "-", every other character
// kept, and -2, -3 for the second and third use.
void tst_PaletteWriters::cssNamesAreUniqueAndFollowTheRule_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("cssNames");
    // Names are given without the leading "--", so "3rd shade" may start with a digit. The two
    // spaces in "Sea  Green!" become two dashes and are not merged.
    QTest::newRow("the rule") << QStringList{"3rd shade", "--Brand--", "Caf\u00E9 au lait", "Sea  Green!", "#FF0000"}
                              << QStringList{"3rd-shade", "--brand--", "caf\u00E9-au-lait", "sea--green!", "#ff0000"};
    QTest::newRow("every character from U+0080 up kept")
        << QStringList{"Gr\u00FCn", "\u9752", "\U0001F600 \u00C9t\u00E9"}
        << QStringList{"gr\u00FCn", "\u9752", "\U0001F600-\u00E9t\u00E9"};
    // Blanks at the ends become dashes instead of being trimmed, and the no-break space counts as
    // white space.
    QTest::newRow("blanks and control characters")
        << QStringList{" Tab\there ", "no\u00A0break", "bell\u0007"} << QStringList{"-tab-here-", "no-break", "bell-"};
    QTest::newRow("duplicates numbered") << QStringList{"Red", "red", "RED"} << QStringList{"red", "red-2", "red-3"};
    // "Red 2" has already become "red-2" when the third name arrives, so that one moves on to
    // "red-3" and the fourth to "red-4". Counting the uses of "red" alone would give "red-2"
    // twice.
    QTest::newRow("a number another name took")
        << QStringList{"Red", "Red 2", "red", "red"} << QStringList{"red", "red-2", "red-3", "red-4"};
    // Here the numbered name comes first: the second entry takes "red-2", so "Red 2", spelled the
    // same, gets a number of its own and ends as "red-2-2".
    QTest::newRow("a name like a numbered one")
        << QStringList{"Red", "red", "Red 2"} << QStringList{"red", "red-2", "red-2-2"};
}

void tst_PaletteWriters::cssNamesAreUniqueAndFollowTheRule()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, cssNames);
    QCOMPARE(colorlist::cssNames(names), cssNames);
}

// Worked by hand from the format's rule (no "$" at the start, no "{", "}" or "."): each such character as "_", every
// other character kept, and -2, -3 for the second and third use of a name, letter case counting.
void tst_PaletteWriters::tokenNamesAreUniqueAndFollowTheFormatsRule_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("tokenNames");
    // The dollar sign is replaced only at the start: "$brand" changes, but "a $ and" keeps it.
    // Quotes and backslashes stay as well, since they are allowed in a name and are left to the
    // JSON escaping.
    QTest::newRow("the rule") << QStringList{"$brand", "v1.2", "{a} b", "a $ and ~/\\\"", "Caf\u00E9 \U0001F600"}
                              << QStringList{"_brand", "v1_2", "_a_ b", "a $ and ~/\\\"", "Caf\u00E9 \U0001F600"};
    QTest::newRow("duplicates numbered, letter case counting")
        << QStringList{"Red", "Red", "red", "Red"} << QStringList{"Red", "Red-2", "red", "Red-3"};
    // Uniqueness has to be settled after the replacement: three different names all become "a_b",
    // and as keys of one JSON object they would clash.
    QTest::newRow("names that meet once spelled")
        << QStringList{"a.b", "a_b", "a{b"} << QStringList{"a_b", "a_b-2", "a_b-3"};
}

void tst_PaletteWriters::tokenNamesAreUniqueAndFollowTheFormatsRule()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, tokenNames);
    QCOMPARE(colorlist::tokenNames(names), tokenNames);
}

// The expected texts are Chromium's CSS.escape() of the same identifiers.
void tst_PaletteWriters::identifiersAreSerialisedAsBrowsersDo_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("serialised");
    // Digits need no escape after two dashes, unlike at the very start or after a single dash, as
    // the later rows show.
    QTest::newRow("a digit after the dashes") << "--00ff00"
                                              << "--00ff00";
    QTest::newRow("from U+0080 up") << "--gr\u00FCn-\u9752-\U0001F600\u00A0"
                                    << "--gr\u00FCn-\u9752-\U0001F600\u00A0";
    QTest::newRow("letters, digits, - and _") << "--A_Z-09"
                                              << "--A_Z-09";
    QTest::newRow("other printable ASCII") << "--say-'hi'-#1"
                                           << "--say-\\'hi\\'-\\#1";
    QTest::newRow("what ends a declaration") << "--a.b/c:d;e{f}(g)"
                                             << "--a\\.b\\/c\\:d\\;e\\{f\\}\\(g\\)";
    QTest::newRow("a backslash and a space") << "--a\\b c"
                                             << "--a\\\\b\\ c";
    // A control character is written as its hex code and a space. The space ends the escape;
    // without it "\7f" and the "c" after it would be read as the one code 7FC.
    QTest::newRow("control characters") << "--a\u0001b\u007Fc"
                                        << "--a\\1 b\\7f c";
    // NUL has no escape of its own and becomes U+FFFD, so this character does not survive the way
    // back.
    QTest::newRow("NUL") << QStringLiteral("--a") + QChar(0) + u'b' << "--a\uFFFDb";
    // 30 is the hex code of "0". A backslash straight before the digit would itself start a hex
    // escape, so the code is written out.
    QTest::newRow("a leading digit") << "0a"
                                     << "\\30 a";
    QTest::newRow("a digit after one dash") << "-1x"
                                            << "-\\31 x";
    QTest::newRow("a dash alone") << "-"
                                  << "\\-";
}

void tst_PaletteWriters::identifiersAreSerialisedAsBrowsersDo()
{
    QFETCH(QString, identifier);
    QFETCH(QString, serialised);
    QCOMPARE(colorlist::serializedIdentifier(identifier), serialised);
}

// The bytes written by hand from each format's description: 2E8B57 is 46 139 87, 87CEEB is 135 206 235.
void tst_PaletteWriters::writersGiveTheFormatsBytes_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("changed");
    // The numbers are padded to three places. The one changed entry is " Padded\t", which loses
    // its outer blanks; the entry with an empty name is named by its value in upper case.
    QTest::newRow("gpl") << PaletteFormat::Gimp
                         << QByteArray("GIMP Palette\nName: Huebench colors\n#\n 46 139  87\tSea green\n"
                                       "  0   0 255\t0000FF\n135 206 235\tSky \xC3\xA9t\xC3\xA9\n"
                                       "  0 255   0\tSea  green\n 17  34  51\tPadded\n")
                         << qsizetype(1);
    // "---padded-" is the "--" prefix followed by the name "-padded-". The respelling of names for
    // CSS is not counted, so changed stays 0.
    QTest::newRow("css") << PaletteFormat::Css
                         << QByteArray(":root {\n  --sea-green: #2E8B57;\n  --0000ff: #0000FF;\n"
                                       "  --sky-\xC3\xA9t\xC3\xA9: #87CEEB;\n  --sea--green: #00FF00;\n"
                                       "  ---padded-: #112233;\n}\n")
                         << qsizetype(0);
    QTest::newRow("txt") << PaletteFormat::Text
                         << QByteArray("#2E8B57 Sea green\n#0000FF 0000FF\n#87CEEB Sky \xC3\xA9t\xC3\xA9\n"
                                       "#00FF00 Sea  green\n#112233 Padded\n")
                         << qsizetype(1);
    // Each component the byte divided by 255, written as JavaScript's JSON.stringify writes the number.
    const auto token = [](const char* name, const char* components, const char* hex) {
        // Starting from a QByteArray makes each + join bytes, as two char pointers cannot be
        // added. No comma is included, so the row below can put one between tokens and none after
        // the last.
        return QByteArray("  \"") + name + "\": {\n    \"$type\": \"color\",\n    \"$value\": {\n" +
               "      \"colorSpace\": \"srgb\",\n      \"components\": [" + components + "],\n      \"hex\": \"#" +
               hex + "\"\n    }\n  }";
    };
    // The outer blanks of " Padded\t" survive here, the tab as a JSON escape, so no entry counts
    // as changed. The parts keep full precision: 46 / 255 gives 0.1803921568627451.
    QTest::newRow("tokens")
        << PaletteFormat::Tokens
        << "{\n  \"$schema\": \"https://www.designtokens.org/schemas/2025.10/format.json\",\n" +
               token("Sea green", "0.1803921568627451, 0.5450980392156862, 0.3411764705882353", "2e8b57") + ",\n" +
               token("0000FF", "0, 0, 1", "0000ff") + ",\n" +
               token("Sky \xC3\xA9t\xC3\xA9", "0.5294117647058824, 0.807843137254902, 0.9215686274509803", "87ceeb") +
               ",\n" + token("Sea  green", "0, 1, 0", "00ff00") + ",\n" +
               token(" Padded\\t", "0.06666666666666667, 0.13333333333333333, 0.2", "112233") + "\n}\n"
        << qsizetype(0);
}

void tst_PaletteWriters::writersGiveTheFormatsBytes()
{
    QFETCH(PaletteFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, changed);
    // GIVEN values in either case, an empty name, two values the list holds unchecked, and a name with blanks at
    // its ends, which no reader of GIMP palettes or text lines keeps
    const ColorList entries{{"Sea green", "2e8b57"},         {"", "0000ff"},        {"Short", "12345"},
                            {"Sky \u00E9t\u00E9", "87CEEB"}, {"Not hex", "GG0000"}, {"Sea  green", "00FF00"},
                            {" Padded\t", "112233"}};
    const colorlist::PaletteExport written = colorlist::writePalette(format, entries);
    QCOMPARE(written.bytes, bytes);
    // Five of the seven entries are written. "12345" is one digit short and "GG0000" is not hex,
    // so both are left out and counted, whatever the format.
    QCOMPARE(written.written, qsizetype(5));
    QCOMPARE(written.leftOut, qsizetype(2));
    QCOMPARE(written.changed, changed);
}

// The rows carry only the format, as all four share the one list in the test.
void tst_PaletteWriters::whatIsWrittenReadsBack_data()
{
    QTest::addColumn<PaletteFormat>("format");
    QTest::newRow("gpl") << PaletteFormat::Gimp;
    QTest::newRow("css") << PaletteFormat::Css;
    QTest::newRow("txt") << PaletteFormat::Text;
    QTest::newRow("tokens") << PaletteFormat::Tokens;
}

void tst_PaletteWriters::whatIsWrittenReadsBack()
{
    QFETCH(PaletteFormat, format);
    // GIVEN names of every kind the list stores, twice the same, with characters CSS escapes, and values in either
    // case
    const ColorList entries{{"Sea green", "2E8B57"},   {"Sea green", "2e8b57"},
                            {"Say 'hi' #1", "000000"}, {"Caf\u00E9 \U0001F600 au lait", "FFFFFF"},
                            {"a  b", "0A0B0C"},        {"rgb(1, 2, 3)", "010203"},
                            {"--x: red;", "FF0000"},   {QString(1000, u'n'), "ABCDEF"},
                            {"{a} \\b\\", "123456"},   {"Gr\u00FCn \u9752", "00FF00"},
                            {"/* c */", "654321"},     {"00ff00", "00FF00"}};
    // WHEN the list is written and the file read back
    const ColorList read =
        colorlist::importedEntries(colorlist::readPalette(format, colorlist::writePalette(format, entries).bytes));
    // THEN every value comes back in upper case, and every name, as an identifier through CSS and as a token's name
    // through Design Tokens
    QCOMPARE(values(read), (QStringList{"2E8B57", "2E8B57", "000000", "FFFFFF", "0A0B0C", "010203", "FF0000", "ABCDEF",
                                        "123456", "00FF00", "654321", "00FF00"}));
    const QStringList written = names(entries);
    QCOMPARE(names(read), format == PaletteFormat::Css      ? colorlist::cssNames(written)
                          : format == PaletteFormat::Tokens ? colorlist::tokenNames(written)
                                                            : written);
}

QTEST_MAIN(tst_PaletteWriters)
#include "tst_PaletteWriters.moc"
