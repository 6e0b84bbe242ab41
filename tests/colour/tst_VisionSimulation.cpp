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

QTEST_APPLESS_MAIN(tst_VisionSimulation)
#include "tst_VisionSimulation.moc"
