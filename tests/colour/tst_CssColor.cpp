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
    void newForms_data();
    void newForms();
    void sameColor_data();
    void sameColor();
    void newFormsNotColors_data();
    void newFormsNotColors();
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

void tst_CssColor::newForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rgb");
    const auto row = [](const char* text, QList<int> rgb) { QTest::newRow(text) << QString::fromLatin1(text) << rgb; };
    // CSS Color 4's own examples, each with the sRGB colour it says the text is (most as rgb() percentages,
    // scaled by 2.55 here and rounded halves up by hand; none lies near a half). Its oklab() example of
    // rgb(77.61% 36.34% 2.45%) is left out: to four places it is a blue of 7, not 6.
    row("lab(29.2345% 39.3825 20.0664)", {125, 35, 41});
    row("lab(52.2345 40.1645 59.9971)", {198, 93, 6});
    row("lab(60.2345 -5.3654 58.956)", {157, 147, 24});
    row("lab(62.2345% -34.9638 47.7721)", {104, 166, 57});
    row("lab(67.5345 -8.6911 -41.6019)", {98, 172, 239});
    row("lab(29.69% 44.888% -29.04%)", {128, 0, 128});
    row("lch(29.2345% 44.2 27)", {125, 35, 41});
    row("lch(52.2345% 72.2 56.2)", {198, 93, 6});
    row("lch(60.2345 59.2 95.2)", {157, 147, 24});
    row("lch(62.2345% 59.2 126.2)", {104, 166, 57});
    row("lch(67.5345% 42.5 258.2)", {98, 172, 239});
    row("oklab(40.101% 0.1147 0.0453)", {125, 35, 41});
    row("oklab(0.65125 -0.0320 0.1274)", {157, 147, 24});
    row("oklab(66.016% -0.1084 0.1114)", {104, 166, 57});
    row("oklab(72.322% -0.0465 -0.1150)", {98, 172, 239});
    row("oklch(40.101% 0.12332 21.555)", {125, 35, 41});
    row("oklch(59.686% 0.15619 49.7694)", {198, 93, 6});
    row("oklch(0.65125 0.13138 104.097)", {157, 147, 24});
    row("oklch(0.66016 0.15546 134.231)", {104, 166, 57});
    row("oklch(72.322% 0.12403 247.996)", {98, 172, 239});
    row("lch(51.2345% 21.2 130)", {106, 128, 93});
    row("color(sRGB 0.41587 0.503670 0.36664)", {106, 128, 93});
    row("color(display-p3 0.43313 0.50108 0.37950)", {106, 128, 93});
    row("color(a98-rgb 0.44091 0.49971 0.37408)", {106, 128, 93});
    row("color(prophoto-rgb 0.36589 0.41717 0.31333)", {106, 128, 93});
    row("color(srgb-linear 0.435 0.017 0.055)", {176, 35, 66});
    row("color(display-p3-linear 0.3081 0.014 0.0567)", {165, 5, 66});
    row("lab(44.36% 36.05 -58.99)", {0x76, 0x54, 0xCD});
    row("color(xyz-d50 0.2005 0.14089 0.4472)", {0x76, 0x54, 0xCD});
    row("color(xyz-d65 0.21661 0.14602 0.59452)", {0x76, 0x54, 0xCD});
    row("color(xyz-d50 0.9643 1 0.8251)", {255, 255, 255});
    row("color(xyz-d65 0.9505 1 1.089)", {255, 255, 255});
    // rgb(20% 90% 55%): green is 229.5 exactly, rounded up.
    row("hwb(150 20% 10%)", {51, 230, 140});
    row("hwb(45 40% 80%)", {85, 85, 85});
    // colorjs.io 0.7.1: new Color(text).toGamut({space: "srgb", method: "css"}).to("srgb"), each channel scaled by
    // 255 and rounded halves up; none of them lies within 1e-6 of a half.
    row("hwb(10 20 30.5)", {177, 72, 51});
    row("hwb(200 0% 0% / 0.5)", {0, 170, 255});
    row("hwb(none 0% 0%)", {255, 0, 0});
    row("hwb(0 -20% 10%)", {217, 0, 0});
    row("hwb(300grad 15% 25%)", {115, 38, 191});
    row("lab(50% 150 -150)", {184, 100, 255});
    row("lab(75 none 40)", {203, 183, 110});
    row("lab(50 20 30 / none)", {161, 105, 69});
    row("lab(90 -100 100)", {0, 255, 33});
    row("lab(40 -90 -60)", {0, 102, 110});
    row("lch(60 80 3.5rad)", {0, 161, 167});
    row("lch(70 40 none)", {237, 142, 173});
    row("lch(50 200 140)", {0, 134, 47});
    row("lch(50% 100% 30)", {248, 0, 71});
    row("oklab(0.7 none 0.1)", {183, 156, 81});
    row("oklab(0.9 0.3 0.3)", {255, 206, 178});
    row("oklab(50% 100% -100%)", {153, 0, 200});
    row("oklch(70% 0.4 40)", {255, 92, 0});
    row("oklch(0.6 0.2 100grad)", {161, 122, 0});
    row("oklch(0.8 none 50)", {190, 190, 190});
    row("oklch(0.45 0.35 0.75turn)", {48, 0, 255});
    row("oklch(95% 0.3 200)", {140, 255, 255});
    row("oklch(20% 0.3 300)", {34, 0, 70});
    row("oklch(0.55 0.5 320)", {180, 0, 213});
    row("color(srgb 40% 60% 80%)", {102, 153, 204});
    row("color(srgb 1.2 0.5 -0.1)", {255, 159, 107});
    row("color(srgb-linear 20% none 0.9)", {124, 0, 243});
    row("color(display-p3 1 0 0)", {255, 11, 12});
    row("color(display-p3 0.2 1 0.3)", {0, 254, 75});
    row("color(display-p3 1 1 0 / 50%)", {254, 255, 0});
    row("color(a98-rgb 0 1 0)", {0, 236, 104});
    row("color(a98-rgb 1 0 0.3)", {255, 90, 102});
    row("color(prophoto-rgb 0.2 1.0 0.1)", {0, 250, 110});
    row("color(prophoto-rgb 1 0 1)", {255, 68, 228});
    row("color(prophoto-rgb 0.01 0.02 0.025)", {0, 5, 5});
    row("color(rec2020 0.42053 0.979780 0.00579)", {0, 247, 77});
    row("color(rec2020 0.2 0.4 0.6)", {0, 96, 136});
    row("color(rec2020 1 0 0)", {255, 73, 79});
    row("color(xyz 0.2 0.3 0.4)", {0, 167, 164});
    row("color(xyz-d65 50% 40% 10%)", {250, 142, 64});
    row("color(xyz-d50 0.3 0.1 0.6)", {168, 0, 207});
    row("color(xyz 1.5 1.5 1.5)", {255, 255, 255});
}

void tst_CssColor::newForms()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rgb);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(listed(*got), rgb);
}

void tst_CssColor::sameColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");
    // CSS Color 4's rules, each pair written both ways: none is 0; what 100% stands for; the clamps at parse
    // time; hwb's grey when whiteness and blackness reach 100%; ASCII case is free.
    const char* pairs[][2] = {
        {"rgb(none 128 255)", "rgb(0 128 255)"},
        {"rgb(10 20 30 / none)", "rgb(10 20 30)"},
        {"hsl(none 100% 50%)", "hsl(0 100% 50%)"},
        {"hsl(120 none 50%)", "hsl(120 0% 50%)"},
        {"hwb(none 10% none)", "hwb(0 10% 0%)"},
        {"lab(75 none 40)", "lab(75 0 40)"},
        {"lch(70 40 none)", "lch(70 40 0)"},
        {"oklab(none 0.1 0.1)", "oklab(0 0.1 0.1)"},
        {"oklch(0.8 none 50)", "oklch(0.8 0 50)"},
        {"color(srgb-linear 20% none 0.9)", "color(srgb-linear 0.2 0 0.9)"},
        {"lab(50% 100% -100%)", "lab(50 125 -125)"},
        {"lch(50% 100% 30)", "lch(50 150 30)"},
        {"oklab(50% 100% -100%)", "oklab(0.5 0.4 -0.4)"},
        {"oklch(50% 100% 40)", "oklch(0.5 0.4 40)"},
        {"hwb(10 20 30)", "hwb(10 20% 30%)"},
        {"color(xyz 50% 40% 10%)", "color(xyz 0.5 0.4 0.1)"},
        {"color(xyz 0.2 0.3 0.4)", "color(xyz-d65 0.2 0.3 0.4)"},
        {"color(display-p3 100% 0% 50%)", "color(display-p3 1 0 0.5)"},
        {"lab(150 20 30)", "lab(100 20 30)"},
        {"lab(-10 20 30)", "lab(0 20 30)"},
        {"oklab(1.5 0.1 0.1)", "oklab(1 0.1 0.1)"},
        {"oklch(-1 0.1 30)", "oklch(0 0.1 30)"},
        {"lch(50 -30 40)", "lch(50 0 40)"},
        {"oklch(0.5 -0.1 40)", "oklch(0.5 0 40)"},
        {"hwb(45 40% 80%)", "hwb(200 100% 200%)"},
        {"hwb(10 60% 60%)", "rgb(128 128 128)"},
        {"lch(60 80 200grad)", "lch(60 80 180)"},
        {"oklch(0.6 0.2 -90)", "oklch(0.6 0.2 0.75turn)"},
        {"OKLCH(70% 0.4 40 / NONE)", "oklch(70% 0.4 40)"},
        {"COLOR(DISPLAY-P3 1 0 0)", "color(display-p3 1 0 0)"},
        {" \tlab(50 20 30)\n", "lab(50 20 30)"},
    };
    for (const auto& pair : pairs)
        QTest::newRow(pair[0]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void tst_CssColor::sameColor()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(got, parseCssColor(same));
}

void tst_CssColor::newFormsNotColors_data()
{
    QTest::addColumn<QString>("text");
    // The new functions have no comma syntax, a fixed count of values, and units only where CSS Color 4 puts
    // them; color() takes only its predefined spaces.
    for (const char* text : {"lab(1 2)",
                             "oklch(50% 0.1)",
                             "lab(50 20 30 40)",
                             "color(foo 1 2 3)",
                             "color(srgb 1 2 3 4)",
                             "color(srgb 1 2)",
                             "color(srgb)",
                             "color()",
                             "color(1 2 3)",
                             "color(srgb / 1 2 3)",
                             "color(srgb 1 0 0 /)",
                             "color(srgb, 1, 0, 0)",
                             "color(srgb 1, 0, 0)",
                             "color(profoto-rgb 0.4835 0.9167 0.2188)",
                             "color(xyz-d55 0.2 0.3 0.4)",
                             "hwb(10, 20%, 30%)",
                             "hwb(10, 20%, 30%, 0.5)",
                             "lab(50%, 20, 30)",
                             "lch(50, 20, 30)",
                             "oklab(0.5, 0.1, 0.1)",
                             "oklch(0.5, 0.1, 30)",
                             "lab(50deg 20 30)",
                             "lab(50 20% 30deg)",
                             "lch(50 20 30%)",
                             "oklch(50% 0.1 30px)",
                             "hwb(10% 20% 30%)",
                             "hwb(10 20deg 30%)",
                             "color(srgb 1deg 0 0)",
                             "lab(50 20 30 / red)",
                             "lab(nothing 20 30)",
                             "rgb(none, 0, 0)",
                             "rgba(0, 0, 0, none)",
                             "hsl(none, 100%, 50%)",
                             "hsl(0, none, 50%)",
                             "lab (50 20 30)",
                             "lab(50 20 30",
                             "lab(50 20 30))",
                             "oklch(0.5 0.1 30 / 1 / 1)",
                             "rgb(1 2 3 4 5 6 7 8 9)",
                             "lab(50 1e999 0)"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void tst_CssColor::newFormsNotColors()
{
    QFETCH(QString, text);
    QCOMPARE(parseCssColor(text), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_CssColor.moc"
