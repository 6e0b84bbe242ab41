#include "colour/Apca.h"

#include <QTest>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)

class tst_Apca : public QObject
{
    Q_OBJECT
private slots:
    void lightnessContrast_data();
    void lightnessContrast();
};

void tst_Apca::lightnessContrast_data()
{
    QTest::addColumn<Components>("text");
    QTest::addColumn<Components>("background");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<int>("rounded");
    const Components black{0, 0, 0};
    const Components white{255, 255, 255};
    const auto grey = [](int v) { return Components{v, v, v}; };
    // The published values.
    QTest::newRow("#888888 on white") << grey(0x88) << white << 63.056469930209424 << 63;
    QTest::newRow("white on #888888") << white << grey(0x88) << -68.54146436644962 << -69;
    // From the npm package apca-w3 0.1.9: APCAcontrast(sRGBtoY(text), sRGBtoY(background)).
    QTest::newRow("black on white") << black << white << 106.04067321268862 << 106;
    QTest::newRow("white on black") << white << black << -107.88473318309848 << -108;
    QTest::newRow("#EE0000 on #C0C0C0") << Components{0xEE, 0, 0} << grey(0xC0) << 32.227272050453216 << 32;
    QTest::newRow("yellow on blue") << Components{255, 255, 0} << Components{0, 0, 255} << -85.47932789077683 << -85;
    QTest::newRow("blue on yellow") << Components{0, 0, 255} << Components{255, 255, 0} << 81.13736716867386 << 81;
    QTest::newRow("#123456 on #FEDCBA") << Components{0x12, 0x34, 0x56} << Components{0xFE, 0xDC, 0xBA}
                                        << 81.30991888567677 << 81;
    // Near black the soft clamp lifts the luminance; just above and below the low clip, either polarity.
    QTest::newRow("black on #3A3A3A, just above the clip") << black << grey(0x3A) << 7.620474657325557 << 8;
    QTest::newRow("black on #393939, clipped") << black << grey(0x39) << 0.0 << 0;
    QTest::newRow("#3D3D3D on black, just above the clip") << grey(0x3D) << black << -7.453602446776118 << -7;
    QTest::newRow("#3C3C3C on black, clipped") << grey(0x3C) << black << 0.0 << 0;
    QTest::newRow("#0C0C0C on #3A3A3A, both lifted") << grey(0x0C) << grey(0x3A) << 7.320306022368871 << 7;
    QTest::newRow("same colour") << grey(0x77) << grey(0x77) << 0.0 << 0;
    // Rounding either side of a half, either sign.
    QTest::newRow("41.502 rounds up") << black << grey(0x89) << 41.50217053057371 << 42;
    QTest::newRow("41.498 rounds down") << grey(0x02) << grey(0x89) << 41.49802293661148 << 41;
    QTest::newRow("-32.500014 rounds away from zero") << grey(0x7C) << grey(0x0F) << -32.5000137313774 << -33;
    QTest::newRow("-13.4999 rounds towards zero") << grey(0x4F) << grey(0x0E) << -13.499869706654778 << -13;
}

void tst_Apca::lightnessContrast()
{
    QFETCH(Components, text);
    QFETCH(Components, background);
    QFETCH(double, contrast);
    QFETCH(int, rounded);
    const double got = apcaContrast(encodedFromComponents(text), encodedFromComponents(background));
    QVERIFY2(qAbs(got - contrast) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    QCOMPARE(apcaLightness(encodedFromComponents(text), encodedFromComponents(background)), rounded);
}

QTEST_APPLESS_MAIN(tst_Apca)
#include "tst_Apca.moc"
