#include "colour/VisionSimulation.h"

#include <QTest>

#include <optional>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Vision)
Q_DECLARE_METATYPE(colour::Sight)
Q_DECLARE_METATYPE(std::optional<colour::Sight>)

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
    void publishedMatrixRows_data();
    void publishedMatrixRows();
    void severitySteps_data();
    void severitySteps();
    void allReadersInOrder();
    void keysNameOneReaderEach_data();
    void keysNameOneReaderEach();
};

void tst_VisionSimulation::simulatedColor_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<Sight>("vision");
    QTest::addColumn<Components>("seen");
    const Components seaGreen{0x2E, 0x8B, 0x57};
    const Components red{0xEE, 0x00, 0x00};
    // The published worked examples.
    QTest::newRow("#2E8B57 protanopia") << seaGreen << Sight(Vision::Protanopia) << Components{139, 128, 84};
    QTest::newRow("#2E8B57 deuteranopia") << seaGreen << Sight(Vision::Deuteranopia) << Components{127, 119, 90};
    QTest::newRow("#2E8B57 tritanopia, red below 0")
        << seaGreen << Sight(Vision::Tritanopia) << Components{0, 138, 126};
    QTest::newRow("#2E8B57 achromatopsia") << seaGreen << Sight(Vision::Achromatopsia) << Components{123, 123, 123};
    QTest::newRow("#EE0000 protanopia, blue below 0") << red << Sight(Vision::Protanopia) << Components{101, 88, 0};
    QTest::newRow("#EE0000 deuteranopia, blue below 0")
        << red << Sight(Vision::Deuteranopia) << Components{152, 134, 0};
    QTest::newRow("#EE0000 tritanopia, red above 1, green below 0")
        << red << Sight(Vision::Tritanopia) << Components{255, 0, 13};
    QTest::newRow("#EE0000 achromatopsia") << red << Sight(Vision::Achromatopsia) << Components{118, 118, 118};
    // Worked with python3 from the matrices; the products named go outside 0..1 before the clamp.
    QTest::newRow("#0000FF protanopia, red -0.205, blue 1.052")
        << Components{0, 0, 255} << Sight(Vision::Protanopia) << Components{0, 89, 255};
    QTest::newRow("#FFFF00 deuteranopia, red 1.228")
        << Components{255, 255, 0} << Sight(Vision::Deuteranopia) << Components{255, 250, 49};
    QTest::newRow("#0000FF deuteranopia, red -0.228")
        << Components{0, 0, 255} << Sight(Vision::Deuteranopia) << Components{0, 61, 251};
    QTest::newRow("#FF00FF tritanopia, red 1.077")
        << Components{255, 0, 255} << Sight(Vision::Tritanopia) << Components{255, 74, 151};
    QTest::newRow("#0000FF achromatopsia, the blue weight")
        << Components{0, 0, 255} << Sight(Vision::Achromatopsia) << Components{76, 76, 76};
    QTest::newRow("#FFFF00 achromatopsia")
        << Components{255, 255, 0} << Sight(Vision::Achromatopsia) << Components{247, 247, 247};
    QTest::newRow("normal vision keeps #2E8B57") << seaGreen << Sight(Vision::Normal) << seaGreen;
    QTest::newRow("normal vision keeps #EE0000") << red << Sight(Vision::Normal) << red;
    // From the colorspacious package: sRGB1+CVD at that severity, clipped to 0..1, rounded.
    QTest::newRow("#2E8B57 deuteranomaly 50")
        << seaGreen << Sight(Vision::Deuteranopia, 50) << Components{110, 126, 89};
    QTest::newRow("#EE0000 protanomaly 30, blue below 0")
        << red << Sight(Vision::Protanopia, 30) << Components{194, 69, 0};
    QTest::newRow("#0000EE tritanomaly 70, red below 0")
        << Components{0, 0, 0xEE} << Sight(Vision::Tritanopia, 70) << Components{0, 74, 190};
    QTest::newRow("#FFFF00 tritanomaly 90, red above 1")
        << Components{255, 255, 0} << Sight(Vision::Tritanopia, 90) << Components{255, 240, 203};
}

void tst_VisionSimulation::simulatedColor()
{
    QFETCH(Components, color);
    QFETCH(Sight, vision);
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

void tst_VisionSimulation::publishedMatrixRows_data()
{
    QTest::addColumn<Sight>("reader");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<double>>("published");
    // Rows copied by hand from the supplementary table of Machado, Oliveira and Fernandes (2009).
    QTest::newRow("protanomaly 0.1, red")
        << Sight(Vision::Protanopia, 10) << 0 << QList<double>{0.856167, 0.182038, -0.038205};
    QTest::newRow("protanomaly 0.5, green")
        << Sight(Vision::Protanopia, 50) << 1 << QList<double>{0.092785, 0.846313, 0.060902};
    QTest::newRow("protanomaly 0.9, blue")
        << Sight(Vision::Protanopia, 90) << 2 << QList<double>{-0.005222, -0.041043, 1.046265};
    QTest::newRow("deuteranomaly 0.3, blue")
        << Sight(Vision::Deuteranopia, 30) << 2 << QList<double>{-0.007950, 0.018572, 0.989378};
    QTest::newRow("deuteranomaly 0.8, red")
        << Sight(Vision::Deuteranopia, 80) << 0 << QList<double>{0.422823, 0.781057, -0.203881};
    QTest::newRow("tritanomaly 0.2, green")
        << Sight(Vision::Tritanopia, 20) << 1 << QList<double>{0.029997, 0.945400, 0.024603};
    QTest::newRow("tritanomaly 0.6, blue")
        << Sight(Vision::Tritanopia, 60) << 2 << QList<double>{0.001336, 0.317922, 0.680742};
    QTest::newRow("tritanomaly 0.7, red")
        << Sight(Vision::Tritanopia, 70) << 0 << QList<double>{1.193214, -0.109812, -0.083402};
    QTest::newRow("deuteranopia is severity 1.0, green")
        << Sight(Vision::Deuteranopia) << 1 << QList<double>{0.280085, 0.672501, 0.047413};
}

void tst_VisionSimulation::publishedMatrixRows()
{
    QFETCH(Sight, reader);
    QFETCH(int, row);
    QFETCH(QList<double>, published);
    const VisionMatrix matrix = visionMatrix(reader);
    const auto& got = matrix[static_cast<std::size_t>(row)];
    QCOMPARE((QList<double>{got[0], got[1], got[2]}), published);
}

void tst_VisionSimulation::severitySteps_data()
{
    QTest::addColumn<Sight>("sight");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<int>("severity");
    QTest::addColumn<bool>("anomalous");
    QTest::newRow("a vision alone is complete") << Sight(Vision::Tritanopia) << Vision::Tritanopia << 100 << false;
    QTest::newRow("a step") << Sight(Vision::Protanopia, 40) << Vision::Protanopia << 40 << true;
    QTest::newRow("between steps, up") << Sight(Vision::Protanopia, 55) << Vision::Protanopia << 60 << true;
    QTest::newRow("between steps, down") << Sight(Vision::Deuteranopia, 54) << Vision::Deuteranopia << 50 << true;
    QTest::newRow("below 10") << Sight(Vision::Deuteranopia, 0) << Vision::Deuteranopia << 10 << true;
    QTest::newRow("above 100") << Sight(Vision::Tritanopia, 250) << Vision::Tritanopia << 100 << false;
    QTest::newRow("normal vision has no severity") << Sight(Vision::Normal, 30) << Vision::Normal << 100 << false;
    QTest::newRow("nor has achromatopsia") << Sight(Vision::Achromatopsia, 30) << Vision::Achromatopsia << 100 << false;
}

void tst_VisionSimulation::severitySteps()
{
    QFETCH(Sight, sight);
    QFETCH(Vision, vision);
    QFETCH(int, severity);
    QFETCH(bool, anomalous);
    QCOMPARE(sight.vision(), vision);
    QCOMPARE(sight.severity(), severity);
    QCOMPARE(sight.isAnomalous(), anomalous);
    QCOMPARE(sight, Sight(vision, severity));
}

void tst_VisionSimulation::allReadersInOrder()
{
    QList<QString> keys;
    for (const Sight& reader : allReaders())
        keys << sightKey(reader);
    QList<QString> expected{QStringLiteral("normal"), QStringLiteral("protanopia"), QStringLiteral("deuteranopia"),
                            QStringLiteral("tritanopia"), QStringLiteral("achromatopsia")};
    for (const char* anomaly : {"protanomaly", "deuteranomaly", "tritanomaly"})
        for (int severity = 10; severity <= 90; severity += 10)
            expected << QStringLiteral("%1-%2").arg(QLatin1String(anomaly)).arg(severity);
    QCOMPARE(keys, expected);
}

void tst_VisionSimulation::keysNameOneReaderEach_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<Sight>>("reader");
    for (const Sight& reader : allReaders())
        QTest::newRow(qPrintable(sightKey(reader))) << sightKey(reader) << std::optional(reader);
    QTest::newRow("between the steps") << QStringLiteral("protanomaly-55") << std::optional<Sight>();
    QTest::newRow("a dichromacy is not an anomaly at 100")
        << QStringLiteral("protanomaly-100") << std::optional<Sight>();
    QTest::newRow("keys are lower case") << QStringLiteral("Normal") << std::optional<Sight>();
    QTest::newRow("empty") << QString() << std::optional<Sight>();
}

void tst_VisionSimulation::keysNameOneReaderEach()
{
    QFETCH(QString, key);
    QFETCH(std::optional<Sight>, reader);
    QCOMPARE(sightFromKey(key), reader);
}

QTEST_APPLESS_MAIN(tst_VisionSimulation)
#include "tst_VisionSimulation.moc"
