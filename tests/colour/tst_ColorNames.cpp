#include "colour/ColorNames.h"

#include "colour/ColorDifference.h"
#include "colour/SafetySnap.h"

#include <QTest>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)

class tst_ColorNames : public QObject
{
    Q_OBJECT
private slots:
    void nameText_data();
    void nameText();
    void nearest_data();
    void nearest();
    void nearestAgreesWithEveryCandidate();
    void deltaERounding_data();
    void deltaERounding();
};

void tst_ColorNames::nameText_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<QString>("text");
    // Nearest name and safety colour from colorjs.io 0.7.1: the CSS keywords in alphabetical order and the 216
    // safety colours in ascending RRGGBB, each measured by new Color(hex).deltaE(candidate, "2000"), the first of
    // the least kept. Its differences rounded to tenths by hand.
    QTest::newRow("named, the worked example: 4.955649")
        << Components{0x2E, 0x8B, 0x57} << QStringLiteral("#2E8B57 · seagreen · safety color #339966 (ΔE 5.0)");
    QTest::newRow("near, the worked example: 0.094278 and 4.951069")
        << Components{0x2F, 0x8B, 0x57}
        << QStringLiteral("#2F8B57 · near seagreen (ΔE 0.1) · safety color #339966 (ΔE 5.0)");
    QTest::newRow("named and safety") << Components{0, 0, 0} << QStringLiteral("#000000 · black · a safety color");
    QTest::newRow("aqua, not cyan") << Components{0, 255, 255} << QStringLiteral("#00FFFF · aqua · a safety color");
    QTest::newRow("fuchsia, not magenta")
        << Components{255, 0, 255} << QStringLiteral("#FF00FF · fuchsia · a safety color");
    QTest::newRow("gray, not grey: 8.672496")
        << Components{0x80, 0x80, 0x80} << QStringLiteral("#808080 · gray · safety color #999999 (ΔE 8.7)");
    QTest::newRow("darkslategray, not darkslategrey: 8.160002")
        << Components{0x2F, 0x4F, 0x4F} << QStringLiteral("#2F4F4F · darkslategray · safety color #336666 (ΔE 8.2)");
    QTest::newRow("near darkgray, not darkgrey: 0.291640 and 4.580561")
        << Components{0xA8, 0xA8, 0xA8}
        << QStringLiteral("#A8A8A8 · near darkgray (ΔE 0.3) · safety color #999999 (ΔE 4.6)");
    QTest::newRow("safety, near a name: 8.230695")
        << Components{0x33, 0x66, 0x99} << QStringLiteral("#336699 · near royalblue (ΔE 8.2) · a safety color");
    QTest::newRow("two digits, rounded up: 10.401750 and 2.994999")
        << Components{0x12, 0x34, 0x56}
        << QStringLiteral("#123456 · near midnightblue (ΔE 10.4) · safety color #003366 (ΔE 3.0)");
    QTest::newRow("named, rounded up: 4.970051")
        << Components{0xFF, 0x7F, 0x50} << QStringLiteral("#FF7F50 · coral · safety color #FF6633 (ΔE 5.0)");
    QTest::newRow("below 0.05 from both: 0.016212")
        << Components{0, 255, 1} << QStringLiteral("#00FF01 · near lime (ΔE 0.1) · safety color #00FF00 (ΔE 0.1)");
    QTest::newRow("below 0.05 from the name: 0.025592 and 0.131488")
        << Components{1, 0, 0xCD}
        << QStringLiteral("#0100CD · near mediumblue (ΔE 0.1) · safety color #0000CC (ΔE 0.1)");
    QTest::newRow("one step from white: 0.511255")
        << Components{255, 255, 254} << QStringLiteral("#FFFFFE · near white (ΔE 0.5) · safety color #FFFFFF (ΔE 0.5)");
    QTest::newRow("1.178213 and 6.098663")
        << Components{0xFE, 0xDC, 0xBA}
        << QStringLiteral("#FEDCBA · near peachpuff (ΔE 1.2) · safety color #FFCC99 (ΔE 6.1)");
}

void tst_ColorNames::nameText()
{
    QFETCH(Components, color);
    QFETCH(QString, text);
    QCOMPARE(colorNameText(color), text);
}

void tst_ColorNames::nearest_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("nameDeltaE");
    QTest::addColumn<Components>("safety");
    QTest::addColumn<double>("safetyDeltaE");
    // From colorjs.io 0.7.1 as above, to six places. No colour of the 16,777,216 lies at exactly the same least
    // distance from two different candidates (checked over them all), so the ties that occur are the colours of
    // two names, such as gray and grey.
    QTest::newRow("#2E8B57") << Components{0x2E, 0x8B, 0x57} << "seagreen" << 0.0 << Components{0x33, 0x99, 0x66}
                             << 4.955649;
    QTest::newRow("#2F8B57") << Components{0x2F, 0x8B, 0x57} << "seagreen" << 0.094278 << Components{0x33, 0x99, 0x66}
                             << 4.951069;
    QTest::newRow("#7F7F7F") << Components{0x7F, 0x7F, 0x7F} << "gray" << 0.380552 << Components{0x99, 0x99, 0x99}
                             << 9.051292;
    QTest::newRow("#123456") << Components{0x12, 0x34, 0x56} << "midnightblue" << 10.401750
                             << Components{0x00, 0x33, 0x66} << 2.994999;
    QTest::newRow("#EE0000") << Components{0xEE, 0, 0} << "red" << 3.639889 << Components{0xFF, 0, 0} << 3.639889;
    QTest::newRow("#010000") << Components{1, 0, 0} << "black" << 0.416218 << Components{0, 0, 0} << 0.416218;
    QTest::newRow("#C0C0C0") << Components{0xC0, 0xC0, 0xC0} << "silver" << 0.0 << Components{0xCC, 0xCC, 0xCC}
                             << 3.008214;
}

void tst_ColorNames::nearest()
{
    QFETCH(Components, color);
    QFETCH(QString, name);
    QFETCH(double, nameDeltaE);
    QFETCH(Components, safety);
    QFETCH(double, safetyDeltaE);
    const NearestNamed named = nearestNamedColor(color);
    QCOMPARE(QLatin1String(named.named.name.data(), static_cast<qsizetype>(named.named.name.size())), name);
    QVERIFY2(qAbs(named.deltaE - nameDeltaE) < 1e-5, qPrintable(QString::number(named.deltaE, 'f', 6)));
    const NearestSafety nearestSafety = nearestSafetyColor(color);
    QCOMPARE(nearestSafety.color, safety);
    QVERIFY2(qAbs(nearestSafety.deltaE - safetyDeltaE) < 1e-5, qPrintable(QString::number(nearestSafety.deltaE)));
}

// The search passes over candidates by their lightness alone; whatever it skips, it must find what measuring
// every candidate finds. Checked on a grid through the whole cube and on each named colour's neighbours, where
// the nearest is closest and the skipping boldest.
void tst_ColorNames::nearestAgreesWithEveryCandidate()
{
    QList<Components> colors;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                colors.append({r, g, b});
    for (const NamedColor& n : namedColors()) {
        const Components c = n.components();
        colors.append({qMin(c.red + 1, 255), c.green, c.blue});
        colors.append({c.red, qMax(c.green - 1, 0), c.blue});
        colors.append({c.red, c.green, qMin(c.blue + 1, 255)});
    }
    QList<Lab> namedLabs;
    for (const NamedColor& n : namedColors())
        namedLabs.append(labFromSrgb(n.components()));
    QList<Components> safetyColors;
    for (int r : safetyCandidates)
        for (int g : safetyCandidates)
            for (int b : safetyCandidates)
                safetyColors.append({r, g, b});
    QList<Lab> safetyLabs;
    for (const Components& c : safetyColors)
        safetyLabs.append(labFromSrgb(c));
    // The first of the least, as a plain scan finds it.
    const auto firstNearest = [](const Lab& lab, const QList<Lab>& candidates) {
        qsizetype best = 0;
        double least = deltaE2000(lab, candidates[0]);
        for (qsizetype i = 1; i < candidates.size(); ++i) {
            const double d = deltaE2000(lab, candidates[i]);
            if (d < least) {
                best = i;
                least = d;
            }
        }
        return best;
    };
    for (const Components& color : colors) {
        const Lab lab = labFromSrgb(color);
        const QString shown = QStringLiteral("%1 %2 %3").arg(color.red).arg(color.green).arg(color.blue);
        const std::string_view name = namedColors()[static_cast<std::size_t>(firstNearest(lab, namedLabs))].name;
        QVERIFY2(nearestNamedColor(color).named.name == name, qPrintable(shown));
        QVERIFY2(nearestSafetyColor(color).color == safetyColors[firstNearest(lab, safetyLabs)], qPrintable(shown));
    }
}

void tst_ColorNames::deltaERounding_data()
{
    QTest::addColumn<double>("deltaE");
    QTest::addColumn<int>("tenths");
    // Worked by hand; each half is exact in binary, so the rounding rule alone decides it.
    QTest::newRow("same colour") << 0.0 << 0;
    QTest::newRow("a different colour never shows 0.0") << 1e-9 << 1;
    QTest::newRow("nor just below the half") << 0.049 << 1;
    QTest::newRow("0.25 away from zero, not to even") << 0.25 << 3;
    QTest::newRow("0.75") << 0.75 << 8;
    QTest::newRow("2.25 away from zero, not to even") << 2.25 << 23;
    QTest::newRow("down below a half") << 0.149 << 1;
    QTest::newRow("4.955649") << 4.955649 << 50;
    QTest::newRow("22.447") << 22.447 << 224;
}

void tst_ColorNames::deltaERounding()
{
    QFETCH(double, deltaE);
    QFETCH(int, tenths);
    QCOMPARE(deltaETenths(deltaE), tenths);
}

QTEST_APPLESS_MAIN(tst_ColorNames)
#include "tst_ColorNames.moc"
