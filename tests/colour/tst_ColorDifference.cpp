#include "colour/ColorDifference.h"

#include <QTest>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Lab)

class tst_ColorDifference : public QObject
{
    Q_OBJECT
private slots:
    void labOfSrgb_data();
    void labOfSrgb();
    void ciede2000_data();
    void ciede2000();
};

void tst_ColorDifference::labOfSrgb_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<Lab>("lab");
    // From colorjs.io 0.7.1, new Color(hex).to("lab"), to six places.
    QTest::newRow("white") << Components{255, 255, 255} << Lab{100.0, 0.0, 0.0};
    QTest::newRow("black") << Components{0, 0, 0} << Lab{0.0, 0.0, 0.0};
    QTest::newRow("#C0C0C0") << Components{0xC0, 0xC0, 0xC0} << Lab{77.704364, 0.0, 0.0};
    QTest::newRow("#010101, linear below both knees") << Components{1, 1, 1} << Lab{0.274175, 0.0, 0.0};
    QTest::newRow("#2E8B57") << Components{0x2E, 0x8B, 0x57} << Lab{51.489938, -37.863672, 19.577877};
    QTest::newRow("#EE0000") << Components{0xEE, 0, 0} << Lab{50.714107, 76.693514, 66.334861};
    QTest::newRow("#00FF00") << Components{0, 255, 0} << Lab{87.818534, -79.271061, 80.994581};
    QTest::newRow("#0000FF") << Components{0, 0, 255} << Lab{29.568302, 68.287365, -112.029710};
    QTest::newRow("#FEDCBA") << Components{0xFE, 0xDC, 0xBA} << Lab{90.014672, 8.529813, 21.349446};
}

void tst_ColorDifference::labOfSrgb()
{
    QFETCH(Components, color);
    QFETCH(Lab, lab);
    const Lab got = labFromSrgb(color);
    const QString shown =
        QStringLiteral("%1, %2, %3").arg(got.lightness, 0, 'f', 7).arg(got.a, 0, 'f', 7).arg(got.b, 0, 'f', 7);
    QVERIFY2(qAbs(got.lightness - lab.lightness) < 1e-6, qPrintable(shown));
    QVERIFY2(qAbs(got.a - lab.a) < 1e-6, qPrintable(shown));
    QVERIFY2(qAbs(got.b - lab.b) < 1e-6, qPrintable(shown));
}

void tst_ColorDifference::ciede2000_data()
{
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("difference");
    // Sharma, Wu and Dalal's 34 test pairs with their published differences to four places.
    const struct
    {
        Lab first;
        Lab second;
        double difference;
    } pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    int number = 0;
    for (const auto& pair : pairs)
        QTest::addRow("pair %d", ++number) << pair.first << pair.second << pair.difference;
}

void tst_ColorDifference::ciede2000()
{
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, difference);
    const double forward = deltaE2000(first, second);
    const double backward = deltaE2000(second, first);
    QVERIFY2(qAbs(forward - difference) < 0.00005, qPrintable(QString::number(forward, 'f', 6)));
    QVERIFY2(qAbs(backward - difference) < 0.00005, qPrintable(QString::number(backward, 'f', 6)));
}

QTEST_APPLESS_MAIN(tst_ColorDifference)
#include "tst_ColorDifference.moc"
