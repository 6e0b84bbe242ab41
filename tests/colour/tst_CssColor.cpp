#include "colour/CssColor.h"

#include <QColor>
#include <QTest>

using namespace colour;

namespace {

QList<int> listed(Components c)
{
    return {c.red, c.green, c.blue};
}

} // namespace

class tst_CssColor : public QObject
{
    Q_OBJECT
private slots:
    void colors_data();
    void colors();
    void notColors_data();
    void notColors();
    void everyNamedColorAsQtKnowsIt();
    void hexTextIsUpperCaseRedFirst();
};

void tst_CssColor::colors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rgb");
    using L = QList<int>;
    QTest::newRow("3 digits doubled") << "#F80" << L{255, 136, 0};
    QTest::newRow("4 digits, alpha dropped") << "#f80c" << L{255, 136, 0};
    QTest::newRow("6 digits, mixed case") << "#1A2b3C" << L{26, 43, 60};
    QTest::newRow("8 digits") << "#1A2B3C80" << L{26, 43, 60};
    QTest::newRow("white space around") << " \t#abc \n" << L{170, 187, 204};
    QTest::newRow("rgb commas") << "rgb(255, 128, 0)" << L{255, 128, 0};
    QTest::newRow("rgba upper case, alpha") << "RGBA(255,128,0,0.5)" << L{255, 128, 0};
    QTest::newRow("rgb percentages, half up") << "rgb(100%, 50%, 0%)" << L{255, 128, 0};
    QTest::newRow("rgb spaces, slash alpha") << "rgb(255 128 0 / 50%)" << L{255, 128, 0};
    QTest::newRow("rgb spaces, mixed kinds") << "rgb(255 50% 0)" << L{255, 128, 0};
    QTest::newRow("rgba without alpha") << "rgba(10 20 30)" << L{10, 20, 30};
    QTest::newRow("blanks inside") << "rgb(  10 ,20 ,  30  )" << L{10, 20, 30};
    QTest::newRow("fractions round halves up") << "rgb(12.5, 12.4, 12.6)" << L{13, 12, 13};
    QTest::newRow("clamped") << "rgb(300, -20, 256)" << L{255, 0, 255};
    QTest::newRow("exponent and sign") << "rgb(1e2 +.5e1 -0)" << L{100, 5, 0};
    QTest::newRow("small percentage") << "rgb(0.2% 0 0)" << L{1, 0, 0};
    QTest::newRow("huge number") << "rgb(1e999 0 0)" << L{255, 0, 0};
    QTest::newRow("hsl red") << "hsl(0, 100%, 50%)" << L{255, 0, 0};
    QTest::newRow("hsl orange, half up") << "hsl(30, 100%, 50%)" << L{255, 128, 0};
    QTest::newRow("hsl deg, spaces") << "hsl(120deg 100% 25%)" << L{0, 128, 0};
    QTest::newRow("hsl blue") << "hsl(240, 100%, 50%)" << L{0, 0, 255};
    QTest::newRow("hsla turn, alpha") << "hsla(0.5turn, 100%, 50%, 0.3)" << L{0, 255, 255};
    QTest::newRow("hsl grad") << "hsl(200grad 100% 50%)" << L{0, 255, 255};
    QTest::newRow("hsl rad") << "hsl(3.14159265rad 100% 50% / 1)" << L{0, 255, 255};
    QTest::newRow("hsl negative hue") << "hsl(-120, 100%, 50%)" << L{0, 0, 255};
    QTest::newRow("hsl hue past a turn") << "hsl(480 100% 50%)" << L{0, 255, 0};
    // Too large for a double: read as the largest one, 128 degrees past a whole number of turns.
    QTest::newRow("hsl hue past any double") << "hsl(1e999 100% 50%)" << L{0, 255, 34};
    QTest::newRow("hsl grey") << "hsl(0 0% 50%)" << L{128, 128, 128};
    QTest::newRow("hsl numbers in the space syntax") << "hsl(60 100 50)" << L{255, 255, 0};
    QTest::newRow("hsl lightness clamped") << "HSL(0, 100%, 150%)" << L{255, 255, 255};
    QTest::newRow("name, case free") << "RebeccaPurple" << L{102, 51, 153};
    QTest::newRow("name with blanks") << "  Teal " << L{0, 128, 128};
    QTest::newRow("grey spelling") << "grey" << L{128, 128, 128};
}

void tst_CssColor::colors()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rgb);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(listed(*got), rgb);
}

void tst_CssColor::notColors_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"",
                             "   ",
                             "transparent",
                             "currentcolor",
                             "CurrentColor",
                             "#12",
                             "#12345",
                             "#1234567",
                             "#123456789",
                             "#ggg",
                             "# abc",
                             "#",
                             "redd",
                             "red blue",
                             "blue;",
                             "röd",
                             "rgb(255, 0)",
                             "rgb(255, 0, 0, 0, 0)",
                             "rgb(255 0 0 0)",
                             "rgb(255, 50%, 0)",
                             "rgb(255 0 0, 0.5)",
                             "rgb(255, 0, 0 / 0.5)",
                             "rgb(255 0 / 0 0)",
                             "rgb(1deg, 0, 0)",
                             "rgb (1, 2, 3)",
                             "rgb(1, 2, 3",
                             "rgb(5., 0, 0)",
                             "rgb(,1,2,3)",
                             "rgb(1,,2,3)",
                             "rgb(1 2 3 /)",
                             "rgb(1 2 3 / red)",
                             "rgb()",
                             "hsl(0, 100, 50)",
                             "hsl(0%, 100%, 50%)",
                             "hsl(1foo 100% 50%)",
                             "hsl(0 100% 50% / 1deg)",
                             "cmyk(0 0 0 0)",
                             "rgb(1 2 3))"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void tst_CssColor::notColors()
{
    QFETCH(QString, text);
    QCOMPARE(parseCssColor(text), std::nullopt);
}

void tst_CssColor::everyNamedColorAsQtKnowsIt()
{
    int names = 0;
    for (const QString& name : QColor::colorNames()) {
        if (name == QLatin1String("transparent"))
            continue;
        const QColor expected = QColor::fromString(name);
        const std::optional<Components> got = parseCssColor(name.toUpper());
        QVERIFY2(got, qPrintable(name));
        QCOMPARE(listed(*got), (QList<int>{expected.red(), expected.green(), expected.blue()}));
        ++names;
    }
    QVERIFY(names >= 147);
}

void tst_CssColor::hexTextIsUpperCaseRedFirst()
{
    QCOMPARE(cssHexText(composeColor(255, 128, 10)), QStringLiteral("#FF800A"));
}

QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_CssColor.moc"
