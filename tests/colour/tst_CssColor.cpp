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
    void asChromiumReadsIt_data();
    void asChromiumReadsIt();
    void asChromiumReadsItThenMapped_data();
    void asChromiumReadsItThenMapped();
    void notColorsToChromium_data();
    void notColorsToChromium();
    void calcNestsAsDeepAsChromiumAllows();
    void exactHalvesRoundUp_data();
    void exactHalvesRoundUp();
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
                             "lab(50 20 30))",
                             "oklch(0.5 0.1 30 / 1 / 1)",
                             "rgb(1 2 3 4 5 6 7 8 9)"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void tst_CssColor::newFormsNotColors()
{
    QFETCH(QString, text);
    QCOMPARE(parseCssColor(text), std::nullopt);
}

void tst_CssColor::asChromiumReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rgb");
    // What Chromium 156 computes for each text (CSS.supports, then getComputedStyle of an element of that colour):
    // calc() of numbers, percentages and angles, functions left open at the end of the text, and numbers past a
    // 32-bit float's range, which Chromium keeps as the largest one (a hue of 1e999 is that many degrees, a whole
    // number of turns; 1e38 is not).
    const std::pair<const char*, QList<int>> rows[] = {
        {"rgb(calc(255) 0 0)", {255, 0, 0}},
        {"rgb(calc(100 + 50) 0 0)", {150, 0, 0}},
        {"rgb(calc(2*50) 0 0)", {100, 0, 0}},
        {"rgb(calc(100/4) calc(1 + 2 * 3) calc((1 + 2) * 3))", {25, 7, 9}},
        {"rgb(calc(10 - 2 - 3) calc(100 / 2 / 5) calc(10 - 2 * 3 + 1))", {5, 10, 5}},
        {"rgb(calc(1 + calc(2 * calc(3 + 4))) calc( ( 10 + 5 ) * ( 2 ) ) calc(10 - -2))", {15, 30, 12}},
        {"rgb(calc(-10 + 20) calc(+10) calc(10 * -2 + 50))", {10, 10, 30}},
        {"rgb(calc(1e2 + 1.5e1) CALC(10) calc(.5 * 100))", {115, 10, 50}},
        {"rgb(calc(pi * 10) calc(e * 10) calc(2 * -infinity))", {31, 27, 0}},
        {"rgb(calc(infinity) calc(NaN) calc(-INFINITY))", {255, 0, 0}},
        {"rgb(calc(1 / 0) calc(1e300 / 1e299) calc(infinity - infinity))", {255, 1, 0}},
        {"rgb(calc(50% + 10%) calc(2 * 25%) calc(50% / 2))", {153, 128, 64}},
        {"rgb(calc(50% / 50%) calc(50% * 2% / 1%) calc(10deg / 1deg))", {1, 255, 10}},
        {"rgb(calc(100% - 10%), calc(50%), calc(0%))", {230, 128, 0}},
        {"rgb(calc(10), calc(20), calc(30))", {10, 20, 30}},
        {"rgb(calc(10) 0 0 / calc(50%))", {10, 0, 0}},
        {"rgb(calc(10)calc(20)calc(30))", {10, 20, 30}},
        {"hsl(calc(120deg + 30deg) 50% 50%)", {64, 191, 128}},
        {"hsl(calc(120 + 30) 50% 50%)", {64, 191, 128}},
        {"hsl(calc(0.5turn - 30deg) 100% 50%)", {0, 255, 128}},
        {"hsl(calc(100grad + 0.25turn) 100% 50%)", {0, 255, 255}},
        {"hsl(calc(1rad * 2) 100% 50%)", {23, 255, 0}},
        {"hsl(calc(60deg * 2deg / 1deg) 100% 50%)", {0, 255, 0}},
        {"hsl(calc(10deg - -10deg) 100% 50%)", {255, 85, 0}},
        {"hsl(calc(pi * 1rad) 100% 50%)", {0, 255, 255}},
        {"hsl(120 calc(50% + 10%) 50%)", {51, 204, 51}},
        {"hsl(120, calc(50% + 10%), 50%)", {51, 204, 51}},
        {"hsl(calc(120), calc(100%), calc(50%))", {0, 255, 0}},
        {"hwb(calc(120deg + 30deg) 10% 20%)", {26, 204, 115}},
        {"hwb(120 calc(5% * 2) calc(40% / 2))", {26, 204, 26}},
        {"rgb(255 0 0", {255, 0, 0}},
        {"rgb(255, 0, 128", {255, 0, 128}},
        {"rgba(255, 0, 0, 0.5", {255, 0, 0}},
        {"rgb(255 0 0 / 0.5", {255, 0, 0}},
        {"rgb(255 0 calc(0 + (1", {255, 0, 1}},
        {"rgb(calc(255) 0 0", {255, 0, 0}},
        {"hsl(120, 100%, 50%", {0, 255, 0}},
        {"hwb(120 0% 0%", {0, 255, 0}},
        {"rgb(-1e999 1e999% 1e-999)", {0, 255, 0}},
        {"rgb(1e999%, 0%, 1e-999%)", {255, 0, 0}},
        {"hsl(1e999 100% 50%)", {255, 0, 0}},
        {"hsl(-1e999 100% 50%)", {255, 0, 0}},
        {"hsl(1e38 100% 50%)", {204, 0, 255}},
        {"hsl(1e30 100% 50%)", {255, 68, 0}},
        {"hsl(1e999rad 100% 50%)", {0, 0, 255}},
        {"hsl(1e30rad 100% 50%)", {255, 0, 136}},
        {"hsl(1e999grad 100% 50%)", {0, 102, 255}},
        {"hsl(1e30grad 100% 50%)", {0, 255, 68}},
        {"hsl(1e999turn 100% 50%)", {255, 0, 0}},
        {"hsl(calc(infinity) 100% 50%)", {255, 0, 0}},
        {"hsl(1e-999 100% 50%)", {255, 0, 0}},
        {"hsl(0 100% -1e999%)", {0, 0, 0}},
        {"hwb(1e999 0% 0%)", {255, 0, 0}},
        {"hwb(0 1e999% 0%)", {255, 255, 255}},
        {"hwb(0 0% 1e999%)", {0, 0, 0}},
        {"hwb(0 1e999% 1e999%)", {128, 128, 128}},
        {"color(srgb 1e-999 0 0)", {0, 0, 0}},
        {"color(srgb 0.1 0.3 0.7)", {26, 77, 179}},
        {"color(srgb 10% 30% 90%)", {26, 77, 230}},
        {"rgb(10% 30% 70%)", {26, 77, 179}},
    };
    for (const auto& [text, rgb] : rows)
        QTest::newRow(text) << QString::fromLatin1(text) << rgb;
}

void tst_CssColor::asChromiumReadsIt()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rgb);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(listed(*got), rgb);
}

void tst_CssColor::asChromiumReadsItThenMapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");
    // Each text beside the computed value Chromium 156 gives it (getComputedStyle): what it reads, and how it
    // clamps what lies past a 32-bit float. Both are gamut mapped here, where Chromium clips.
    const char* pairs[][2] = {
        {"lab(calc(50% + 10%) 20 30)", "lab(60 20 30)"},
        {"lab(50 calc(20% * 2) calc(-30))", "lab(50 50 -30)"},
        {"lch(calc(50) calc(10 * 3) calc(90deg + 0.25turn))", "lch(50 30 180)"},
        {"oklab(calc(0.5 + 0.1) calc(0.1 / 2) 0)", "oklab(0.6 0.05 0)"},
        {"oklch(calc(70%) calc(0.1) calc(150deg))", "oklch(0.7 0.1 150)"},
        {"color(srgb calc(0.5) calc(50% / 2) 0 / calc(50%))", "color(srgb 0.5 0.25 0 / 0.5)"},
        {"color(display-p3 calc(1 / 2) 0 0)", "color(display-p3 0.5 0 0)"},
        {"lab(50 20 30", "lab(50 20 30)"},
        {"lch(50 30 180", "lch(50 30 180)"},
        {"oklch(0.7 0.1 150", "oklch(0.7 0.1 150)"},
        {"color(srgb 1 0 0 / 50%", "color(srgb 1 0 0 / 0.5)"},
        {"color(srgb -1e999 0.3 0.2)", "color(srgb -3.40282e+38 0.3 0.2)"},
        {"color(srgb 1e999% 0 0)", "color(srgb 3.40282e+36 0 0)"},
        {"color(srgb calc(1e38 * 1e38) 0 0)", "color(srgb calc(infinity) 0 0)"},
        {"color(display-p3 1e999 0 0)", "color(display-p3 3.40282e+38 0 0)"},
        {"color(xyz 1e999 0 0)", "color(xyz-d65 3.40282e+38 0 0)"},
        {"color(display-p3-linear -1e999 0 0)", "color(display-p3-linear -3.40282e+38 0 0)"},
        {"lab(50 1e999 0)", "lab(50 3.40282e+38 0)"},
        {"lab(50 -1e999 0)", "lab(50 -3.40282e+38 0)"},
        {"lab(1e999 0 0)", "lab(100 0 0)"},
        {"lch(50 1e999 1e999)", "lch(50 3.40282e+38 0)"},
        {"lch(50 -1e999 30)", "lch(50 0 30)"},
        {"oklab(0.5 1e999 0)", "oklab(0.5 3.40282e+38 0)"},
        {"oklch(1e999 0 0)", "oklch(1 0 0)"},
        {"oklch(0.5 0.1 1e999)", "oklch(0.5 0.1 0)"},
    };
    for (const auto& pair : pairs)
        QTest::newRow(pair[0]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

void tst_CssColor::asChromiumReadsItThenMapped()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(got, parseCssColor(same));
}

void tst_CssColor::notColorsToChromium_data()
{
    QTest::addColumn<QString>("text");
    // Texts Chromium 156's CSS.supports refuses: + and - need blanks around them, calc() adds only like with like
    // and multiplies or divides to a type the value takes, and nothing may follow the colour.
    for (const char* text : {"rgb(calc(100+50) 0 0)",
                             "rgb(calc(100 +50) 0 0)",
                             "rgb(calc(100-50) 0 0)",
                             "rgb(calc(10+(2)) 0 0)",
                             "rgb(calc(10 --2) 0 0)",
                             "rgb(calc(+ 10) 0 0)",
                             "rgb(calc(10 * - 2) 0 0)",
                             "rgb(calc(10 +) 0 0)",
                             "rgb(calc(10 20) 0 0)",
                             "rgb(calc() 0 0)",
                             "rgb(calc (10) 0 0)",
                             "rgb(calc(none) 0 0)",
                             "rgb(calc(foo) 0 0)",
                             "rgb(calc(-pi) 0 0)",
                             "rgb(calc(10 * +infinity) 0 0)",
                             "rgb(calc(2e) 0 0)",
                             "rgb(1e1e1 0 0)",
                             "rgb(calc(50% + 10) 0 0)",
                             "rgb(calc(1 - -1%) 0 0)",
                             "rgb(calc(50% * 50%) 0 0)",
                             "rgb(calc(100 / 50%) 0 0)",
                             "rgb(calc(10deg) 0 0)",
                             "rgb(calc(10px) 0 0)",
                             "rgb(calc(10%), 20, 30)",
                             "rgb(calc(10), 20%, 30%)",
                             "rgb(calc(10) 0 0 / calc(50% + 0.1))",
                             "rgb(10 20 30 / calc(1deg))",
                             "hsl(calc(120deg + 30) 50% 50%)",
                             "hsl(calc(2 / 60deg) 100% 50%)",
                             "hsl(calc(60deg * 2deg) 100% 50%)",
                             "hsl(calc(50%) 100% 50%)",
                             "hsl(120 calc(50% + 10) 50%)",
                             "hsl(120, calc(50 + 10), 50%)",
                             "lab(calc(50% + 10) 20 30)",
                             "lch(50 30 calc(50%))",
                             "color(srgb calc(0.5) calc(50%) calc(0.25 + 25%))",
                             "color(calc(1) 0 0 0)",
                             "rgb(calc(255 0 0",
                             "rgb(255 0 0 /",
                             "rgb(255 0",
                             "rgb(",
                             "color(srgb",
                             "rgb(255 0 0))",
                             "rgb(255 0 0) )",
                             "rgb(255 0 0)x",
                             "rgb(255 0 0);",
                             "red;",
                             "#ff0000)",
                             "red)"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void tst_CssColor::notColorsToChromium()
{
    QFETCH(QString, text);
    QCOMPARE(parseCssColor(text), std::nullopt);
}

void tst_CssColor::calcNestsAsDeepAsChromiumAllows()
{
    // Chromium 156 reads 100 levels of calc() and parentheses inside it, and refuses 101.
    const auto red = [](const QString& open, int levels, const QString& around) {
        return parseCssColor(around.arg(open.repeated(levels) + u'7' + QString(levels, u')')));
    };
    const QString alone = QStringLiteral("rgb(%1 0 0)");
    const QString inCalc = QStringLiteral("rgb(calc(%1) 0 0)");
    QCOMPARE(red(QStringLiteral("calc("), 100, alone), (Components{7, 0, 0}));
    QCOMPARE(red(QStringLiteral("calc("), 101, alone), std::nullopt);
    QCOMPARE(red(QStringLiteral("("), 99, inCalc), (Components{7, 0, 0}));
    QCOMPARE(red(QStringLiteral("("), 100, inCalc), std::nullopt);
    // A million open parentheses are refused, not descended into.
    QCOMPARE(parseCssColor(QStringLiteral("rgb(calc") + QString(1'000'000, u'(')), std::nullopt);
}

void tst_CssColor::exactHalvesRoundUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rgb");
    // Each colour has a channel that is a half exactly, worked by hand in fractions: hwb(20 25% 60%) has green
    // 255 * (1/3 * 15% + 25%) = 76.5. Chromium 156 itself computes 178 for the green of hwb(198 0% 0%) (178.5),
    // 76 for hsl(346 75% 50%) and hsl(235 40% 45%).
    QTest::newRow("hwb(20 25% 60%)") << "hwb(20 25% 60%)" << QList<int>{102, 77, 64};
    QTest::newRow("hwb(0 30% 10%)") << "hwb(0 30% 10%)" << QList<int>{230, 77, 77};
    QTest::newRow("hwb(0 5% 50%)") << "hwb(0 5% 50%)" << QList<int>{128, 13, 13};
    QTest::newRow("hwb(2 0% 0%)") << "hwb(2 0% 0%)" << QList<int>{255, 9, 0};
    QTest::newRow("hwb(198 0% 0%)") << "hwb(198 0% 0%)" << QList<int>{0, 179, 255};
    QTest::newRow("hsl(0 75% 60%)") << "hsl(0 75% 60%)" << QList<int>{230, 77, 77};
    QTest::newRow("hsl(0, 80%, 50%)") << "hsl(0, 80%, 50%)" << QList<int>{230, 26, 26};
    QTest::newRow("hsl(0 100% 95%)") << "hsl(0 100% 95%)" << QList<int>{255, 230, 230};
    QTest::newRow("hsl(346 75% 50%)") << "hsl(346 75% 50%)" << QList<int>{223, 32, 77};
    QTest::newRow("hsl(235 40% 45%)") << "hsl(235 40% 45%)" << QList<int>{69, 77, 161};
}

void tst_CssColor::exactHalvesRoundUp()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rgb);
    const std::optional<Components> got = parseCssColor(text);
    QVERIFY(got);
    QCOMPARE(listed(*got), rgb);
}

QTEST_APPLESS_MAIN(tst_CssColor)
#include "tst_CssColor.moc"
