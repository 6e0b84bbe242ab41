#include "colorlist/PaletteCss.h"

#include "PaletteLists.h"

#include <QTest>

using colorlist::PaletteColors;
using paletteLists::described;

class tst_PaletteCss : public QObject
{
    Q_OBJECT
private slots:
    void cssReader_data();
    void cssReader();
};

// Style sheets written by hand; the values are the CSS Color keywords' and hex digits' own (teal 0 128 128, navy
// 0 0 128, #abc 170 187 204).
void tst_PaletteCss::cssReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("colors");
    QTest::newRow("custom properties")
        << ":root {\n  --brand: #336699;\n  --accent:rgb(255 0 0) !important;\n  --gap: 4px;\n  --Mixed-Case: teal\n}"
        << QStringList{"51 102 153|brand", "255 0 0|accent", "0 128 128|Mixed-Case"};
    QTest::newRow("other properties by selector and property")
        << "a:hover { color: #fff; border: 1px solid red }"
        << QStringList{"255 255 255|a:hover color", "255 0 0|a:hover border"};
    QTest::newRow("selector blanks as one space")
        << "ul  li\n> a { color: red }" << QStringList{"255 0 0|ul li > a color"};
    QTest::newRow("colors inside a gradient, none inside url()")
        << "body{background:linear-gradient(to right, #000 0%, rgb(0 0 255) 100%), url(red) teal}"
        << QStringList{"0 0 0|body background", "0 0 255|body background", "0 128 128|body background"};
    QTest::newRow("a color function is one color") << ".z { color: rgb(1 2 3) }" << QStringList{"1 2 3|.z color"};
    QTest::newRow("comments and strings hide nothing else")
        << "/* --no: red; */ .y { content: \"red; }\"; quotes: 'blue' ; color: navy }"
        << QStringList{"0 0 128|.y color"};
    QTest::newRow("nested in an at-rule")
        << "@media (prefers-color-scheme: dark) {\n :root { --bg: black }\n .card, .tile { background-color: #222 }\n}"
        << QStringList{"0 0 0|bg", "34 34 34|.card, .tile background-color"};
    QTest::newRow("a custom property that is more than a color")
        << ":root { --shadow: 0 0 2px #abc; --link: var(--brand); --size: 10px }"
        << QStringList{"170 187 204|:root --shadow"};
    QTest::newRow("outside any block") << "--loose: #010203; color: #040506"
                                       << QStringList{"1 2 3|loose", "4 5 6|color"};
    // The names as Chromium reads the same declarations (CSSStyleDeclaration.item()), each without its "--".
    QTest::newRow("escapes in custom property names")
        << ":root {\n  --say-\\'hi\\'-\\#1: #010203;\n  --a\\.b\\/c\\:d\\;e: #040506;\n  --\\31 0: red;\n"
           "  --x\\1F600y: blue;\n  --\\0: teal;\n  --\\D800z: navy;\n  --q\\110000: olive;\n  --a\\62 c: gold;\n"
           "  --end\\: lime;\n  --gr\u00FCn: #0A0B0C;\n  --\\/\\*-c-\\*\\/: #0D0E0F\n}"
        << QStringList{"1 2 3|say-'hi'-#1",  "4 5 6|a.b/c:d;e", "255 0 0|10",        "0 0 255|x\U0001F600y",
                       "0 128 128|\uFFFD",   "0 0 128|\uFFFDz", "128 128 0|q\uFFFD", "255 215 0|abc",
                       "10 11 12|gr\u00FCn", "13 14 15|/*-c-*/"};
    QTest::newRow("cut short: an open comment, an open block")
        << ":root { --a: red; /* never closed --b: blue; }" << QStringList{"255 0 0|a"};
    QTest::newRow("cut short: no closing brace") << ".q { color: blue" << QStringList{"0 0 255|.q color"};
}

void tst_PaletteCss::cssReader()
{
    QFETCH(QString, text);
    QFETCH(QStringList, colors);
    QCOMPARE(described(colorlist::readCssColors(text)), colors);
}

QTEST_MAIN(tst_PaletteCss)
#include "tst_PaletteCss.moc"
