#include "colour/VisionSimulation.h"

#include <QTest>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Vision)

namespace colour {
char* toString(const Components& c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue));
}
} // namespace colour

class tst_VisionSimulation : public QObject
{
    Q_OBJECT
private slots:
    void simulatedColor_data();
    void simulatedColor();
    void seenBeforeRounding_data();
    void seenBeforeRounding();
};

void tst_VisionSimulation::simulatedColor_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<Components>("seen");
    const Components seaGreen{0x2E, 0x8B, 0x57};
    const Components red{0xEE, 0x00, 0x00};
    // The published worked examples.
    QTest::newRow("#2E8B57 protanopia") << seaGreen << Vision::Protanopia << Components{139, 128, 84};
    QTest::newRow("#2E8B57 deuteranopia") << seaGreen << Vision::Deuteranopia << Components{127, 119, 90};
    QTest::newRow("#2E8B57 tritanopia, red below 0") << seaGreen << Vision::Tritanopia << Components{0, 138, 126};
    QTest::newRow("#2E8B57 achromatopsia") << seaGreen << Vision::Achromatopsia << Components{123, 123, 123};
    QTest::newRow("#EE0000 protanopia, blue below 0") << red << Vision::Protanopia << Components{101, 88, 0};
    QTest::newRow("#EE0000 deuteranopia, blue below 0") << red << Vision::Deuteranopia << Components{152, 134, 0};
    QTest::newRow("#EE0000 tritanopia, red above 1, green below 0")
        << red << Vision::Tritanopia << Components{255, 0, 13};
    QTest::newRow("#EE0000 achromatopsia") << red << Vision::Achromatopsia << Components{118, 118, 118};
    // Worked with python3 from the matrices; the products named go outside 0..1 before the clamp.
    QTest::newRow("#0000FF protanopia, red -0.205, blue 1.052")
        << Components{0, 0, 255} << Vision::Protanopia << Components{0, 89, 255};
    QTest::newRow("#FFFF00 deuteranopia, red 1.228")
        << Components{255, 255, 0} << Vision::Deuteranopia << Components{255, 250, 49};
    QTest::newRow("#0000FF deuteranopia, red -0.228")
        << Components{0, 0, 255} << Vision::Deuteranopia << Components{0, 61, 251};
    QTest::newRow("#FF00FF tritanopia, red 1.077")
        << Components{255, 0, 255} << Vision::Tritanopia << Components{255, 74, 151};
    QTest::newRow("#0000FF achromatopsia, the blue weight")
        << Components{0, 0, 255} << Vision::Achromatopsia << Components{76, 76, 76};
    QTest::newRow("#FFFF00 achromatopsia")
        << Components{255, 255, 0} << Vision::Achromatopsia << Components{247, 247, 247};
    QTest::newRow("normal vision keeps #2E8B57") << seaGreen << Vision::Normal << seaGreen;
    QTest::newRow("normal vision keeps #EE0000") << red << Vision::Normal << red;
}

void tst_VisionSimulation::simulatedColor()
{
    QFETCH(Components, color);
    QFETCH(Vision, vision);
    QFETCH(Components, seen);
    QCOMPARE(simulateVision(color, vision), seen);
}

void tst_VisionSimulation::seenBeforeRounding_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<QList<double>>("encoded255");
    QTest::addColumn<double>("luminance");
    // Worked with python3 from the matrices and the sRGB curve. Achromatopsia's grey has the colour's own
    // luminance (0.7152 x 0.184475 + 0.0722 x 0.708376 for #0077DB), which its rounding to 119 loses.
    QTest::newRow("#0077DB achromatopsia")
        << Components{0, 0x77, 0xDB} << Vision::Achromatopsia
        << QList<double>{118.58031031980778, 118.58031031980778, 118.58031031980778} << 0.18308124737489512;
    QTest::newRow("#0000EE protanopia, red clamped")
        << Components{0, 0, 0xEE} << Vision::Protanopia << QList<double>{0.0, 82.2143477388978, 243.37971885451321}
        << 0.12560998970737283;
    QTest::newRow("#EE0000 tritanopia, red and green clamped")
        << Components{0xEE, 0, 0} << Vision::Tritanopia << QList<double>{255.0, 0.0, 13.061350892807052}
        << 0.212892170297029;
    QTest::newRow("normal vision, the components over 255")
        << Components{0x2E, 0x8B, 0x57} << Vision::Normal << QList<double>{46.0, 139.0, 87.0} << 0.1973419970627483;
}

void tst_VisionSimulation::seenBeforeRounding()
{
    QFETCH(Components, color);
    QFETCH(Vision, vision);
    QFETCH(QList<double>, encoded255);
    QFETCH(double, luminance);
    const EncodedRgb encoded = seenEncoded(color, vision);
    const QList<double> got{encoded.red * 255.0, encoded.green * 255.0, encoded.blue * 255.0};
    for (qsizetype i = 0; i < 3; ++i)
        QVERIFY2(qAbs(got[i] - encoded255[i]) < 1e-9, qPrintable(QString::number(got[i], 'g', 17)));
    QVERIFY2(qAbs(seenLuminance(color, vision) - luminance) < 1e-9,
             qPrintable(QString::number(seenLuminance(color, vision), 'g', 17)));
    if (vision == Vision::Normal) {
        // Exactly the components, so that normal vision reads as before any simulation.
        QCOMPARE(encoded.red, color.red / 255.0);
        QCOMPARE(encoded.green, color.green / 255.0);
        QCOMPARE(encoded.blue, color.blue / 255.0);
    }
}

QTEST_APPLESS_MAIN(tst_VisionSimulation)
#include "tst_VisionSimulation.moc"
