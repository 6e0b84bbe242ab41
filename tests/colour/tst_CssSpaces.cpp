#include "colour/CssSpaces.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace colour;

Q_DECLARE_METATYPE(colour::CssSpace)
Q_DECLARE_METATYPE(colour::Coordinates)
Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(std::optional<colour::Components>)

namespace {

QString shown(const Coordinates& c)
{
    return QStringLiteral("%1 %2 %3").arg(c[0], 0, 'f', 8).arg(c[1], 0, 'f', 8).arg(c[2], 0, 'f', 8);
}

bool near(const Coordinates& got, const Coordinates& expected, double tolerance)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(got[i] - expected[i]) > tolerance)
            return false;
    }
    return true;
}

} // namespace

class tst_CssSpaces : public QObject
{
    Q_OBJECT
private slots:
    void srgbOfEachSpace_data();
    void srgbOfEachSpace();
    void oklchOfEachSpace_data();
    void oklchOfEachSpace();
    void oklchOfComponents_data();
    void oklchOfComponents();
    void polarFormHasHueBelow360();
    void gamutMapped_data();
    void gamutMapped();
};

void tst_CssSpaces::srgbOfEachSpace_data()
{
    QTest::addColumn<CssSpace>("space");
    QTest::addColumn<Coordinates>("coordinates");
    QTest::addColumn<Coordinates>("srgb");
    QTest::addColumn<double>("tolerance");
    // CSS Color 4's own examples of one colour written in several spaces, each to the places it prints (so the
    // tolerance is a little over their last place).
    const Coordinates leaf{0.41587, 0.503670, 0.36664};
    QTest::newRow("leaf in display-p3") << CssSpace::DisplayP3 << Coordinates{0.43313, 0.50108, 0.37950} << leaf
                                        << 1e-4;
    QTest::newRow("leaf in a98-rgb") << CssSpace::A98Rgb << Coordinates{0.44091, 0.49971, 0.37408} << leaf << 1e-4;
    QTest::newRow("leaf in prophoto-rgb")
        << CssSpace::ProPhotoRgb << Coordinates{0.36589, 0.41717, 0.31333} << leaf << 1e-4;
    QTest::newRow("leaf in lab") << CssSpace::Lab << Coordinates{51.2345, -13.6271, 16.2401} << leaf << 1e-4;
    QTest::newRow("srgb-linear") << CssSpace::SrgbLinear << Coordinates{0.435, 0.017, 0.055}
                                 << Coordinates{0.691, 0.139, 0.259} << 2e-3;
    QTest::newRow("display-p3-linear") << CssSpace::DisplayP3Linear << Coordinates{0.3081, 0.014, 0.0567}
                                       << Coordinates{0.6455, 0.02065, 0.2603} << 6e-4;
    const Coordinates purple{0x76 / 255.0, 0x54 / 255.0, 0xCD / 255.0};
    QTest::newRow("#7654CD in xyz-d50") << CssSpace::XyzD50 << Coordinates{0.2005, 0.14089, 0.4472} << purple << 2e-4;
    QTest::newRow("#7654CD in xyz-d65") << CssSpace::XyzD65 << Coordinates{0.21661, 0.14602, 0.59452} << purple << 2e-4;
    QTest::newRow("#7654CD in lab") << CssSpace::Lab << Coordinates{44.36, 36.05, -58.99} << purple << 2e-4;
    QTest::newRow("white in xyz-d50") << CssSpace::XyzD50 << Coordinates{0.9643, 1, 0.8251} << Coordinates{1, 1, 1}
                                      << 1e-4;
    QTest::newRow("blue in lab") << CssSpace::Lab << Coordinates{29.567, 68.298, -112.0294} << Coordinates{0, 0, 1}
                                 << 1e-3;
    QTest::newRow("yellow in lab") << CssSpace::Lab << Coordinates{97.607, -15.753, 93.388} << Coordinates{1, 1, 0}
                                   << 1e-3;
    // Outside sRGB the channels go past 0 and 1 rather than being clipped.
    QTest::newRow("display-p3 yellow") << CssSpace::DisplayP3 << Coordinates{1, 1, 0} << Coordinates{1, 1, -0.3463}
                                       << 1e-4;
}

void tst_CssSpaces::srgbOfEachSpace()
{
    QFETCH(CssSpace, space);
    QFETCH(Coordinates, coordinates);
    QFETCH(Coordinates, srgb);
    QFETCH(double, tolerance);
    const Coordinates got = srgbFromXyzD65(xyzD65FromSpace(space, coordinates));
    QVERIFY2(near(got, srgb, tolerance), qPrintable(shown(got)));
}

void tst_CssSpaces::oklchOfEachSpace_data()
{
    QTest::addColumn<CssSpace>("space");
    QTest::addColumn<Coordinates>("coordinates");
    QTest::addColumn<Coordinates>("oklch");
    QTest::addColumn<Coordinates>("tolerance");
    // CSS Color 4's examples in its section on gamut clipping, to the places they are printed. The rec2020 one
    // holds only with rec2020's gamma 2.4.
    QTest::newRow("rec2020") << CssSpace::Rec2020 << Coordinates{0.54, 0.9, 0} << Coordinates{0.8072, 0.3296, 141.6}
                             << Coordinates{6e-5, 6e-5, 0.06};
    QTest::newRow("prophoto-rgb") << CssSpace::ProPhotoRgb << Coordinates{0.2, 1.0, 0.1}
                                  << Coordinates{0.8507, 0.4873, 151.4} << Coordinates{6e-5, 6e-5, 0.06};
    QTest::newRow("display-p3 yellow") << CssSpace::DisplayP3 << Coordinates{1, 1, 0}
                                       << Coordinates{0.96476, 0.24503, 110.23} << Coordinates{6e-6, 6e-6, 6e-3};
    QTest::newRow("srgb-linear blue") << CssSpace::SrgbLinear << Coordinates{0.5, 1, 3}
                                      << Coordinates{1.019, 0.2199, 265.1} << Coordinates{6e-4, 6e-4, 0.06};
}

void tst_CssSpaces::oklchOfEachSpace()
{
    QFETCH(CssSpace, space);
    QFETCH(Coordinates, coordinates);
    QFETCH(Coordinates, oklch);
    QFETCH(Coordinates, tolerance);
    const Coordinates got = polarFromRectangular(oklabFromXyzD65(xyzD65FromSpace(space, coordinates)));
    for (std::size_t i = 0; i < 3; ++i)
        QVERIFY2(std::abs(got[i] - oklch[i]) <= tolerance[i], qPrintable(shown(got)));
}

void tst_CssSpaces::oklchOfComponents_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<Coordinates>("oklch");
    // colorjs.io 0.7.1, new Color(hex).to("oklch"), to eight places; a grey's hue there is none.
    QTest::newRow("#2E8B57") << Components{0x2E, 0x8B, 0x57} << Coordinates{0.56852639, 0.11871366, 154.94915100};
    QTest::newRow("#0000FF") << Components{0, 0, 255} << Coordinates{0.45201372, 0.31321439, 264.05202262};
    QTest::newRow("#010000") << Components{1, 0, 0} << Coordinates{0.04220150, 0.01731751, 29.23388028};
    QTest::newRow("#300115") << Components{0x30, 1, 0x15} << Coordinates{0.20212636, 0.07918420, 359.99916316};
    QTest::newRow("#00FFFF") << Components{0, 255, 255} << Coordinates{0.90539924, 0.15455002, 194.76895990};
    QTest::newRow("#808080") << Components{128, 128, 128} << Coordinates{0.59987081, 0.0, 0.0};
    QTest::newRow("white") << Components{255, 255, 255} << Coordinates{1.0, 0.0, 0.0};
}

void tst_CssSpaces::oklchOfComponents()
{
    QFETCH(Components, color);
    QFETCH(Coordinates, oklch);
    const Coordinates got = oklchFromComponents(color);
    QVERIFY2(near(got, oklch, 1e-8), qPrintable(shown(got)));
}

void tst_CssSpaces::polarFormHasHueBelow360()
{
    // atan2 of two negative zeros is -180 degrees, which would make 180 of a colour without chroma.
    QCOMPARE(polarFromRectangular({0.5, -0.0, -0.0}), (Coordinates{0.5, 0.0, 0.0}));
    // An angle a hair below 0 is 360 once a turn is added in doubles.
    const Coordinates tiny = polarFromRectangular({0.5, 1.0, -1e-17});
    QVERIFY2(tiny[2] >= 0.0 && tiny[2] < 360.0, qPrintable(shown(tiny)));
    const Coordinates back = rectangularFromPolar(polarFromRectangular({0.7, -0.1, 0.2}));
    QVERIFY2(near(back, {0.7, -0.1, 0.2}, 1e-15), qPrintable(shown(back)));
}

void tst_CssSpaces::gamutMapped_data()
{
    QTest::addColumn<CssSpace>("space");
    QTest::addColumn<Coordinates>("coordinates");
    QTest::addColumn<std::optional<Components>>("expected");
    using C = Components;
    // Outside sRGB: colorjs.io 0.7.1, toGamut({space: "srgb", method: "css"}) then to("srgb"), each channel
    // scaled by 255 and rounded halves up.
    QTest::newRow("display-p3 yellow") << CssSpace::DisplayP3 << Coordinates{1, 1, 0} << std::optional(C{254, 255, 0});
    QTest::newRow("rec2020 green") << CssSpace::Rec2020 << Coordinates{0.54, 0.9, 0} << std::optional(C{0, 234, 0});
    QTest::newRow("prophoto-rgb green") << CssSpace::ProPhotoRgb << Coordinates{0.2, 1.0, 0.1}
                                        << std::optional(C{0, 250, 110});
    QTest::newRow("srgb past both ends") << CssSpace::Srgb << Coordinates{1.2, 0.5, -0.1}
                                         << std::optional(C{255, 159, 107});
    QTest::newRow("xyz-d50 violet") << CssSpace::XyzD50 << Coordinates{0.3, 0.1, 0.6} << std::optional(C{168, 0, 207});
    QTest::newRow("lab teal") << CssSpace::Lab << Coordinates{40, -90, -60} << std::optional(C{0, 102, 110});
    QTest::newRow("oklab chroma 1e300") << CssSpace::Oklab << rectangularFromPolar({0.5, 1e300, 30})
                                        << std::optional(C{195, 0, 0});
    // Worked by hand: inside sRGB a colour is kept as it is, and 0.5 is 127.5, rounded up; Oklab lightness of 1
    // or more is white, of 0 or less black; a coordinate whose conversion overflows gives nothing.
    QTest::newRow("in gamut, exact half")
        << CssSpace::Srgb << Coordinates{0.5, 0.5, 0.5} << std::optional(C{128, 128, 128});
    QTest::newRow("lightness 1") << CssSpace::Oklab << Coordinates{1, 0.1, 0} << std::optional(C{255, 255, 255});
    QTest::newRow("brighter than white") << CssSpace::SrgbLinear << Coordinates{0.5, 1, 3}
                                         << std::optional(C{255, 255, 255});
    QTest::newRow("lightness 0") << CssSpace::Oklab << Coordinates{0, 0.1, 0} << std::optional(C{0, 0, 0});
    QTest::newRow("overflow") << CssSpace::Lab << Coordinates{50, std::numeric_limits<double>::max(), 0}
                              << std::optional<C>();
}

void tst_CssSpaces::gamutMapped()
{
    QFETCH(CssSpace, space);
    QFETCH(Coordinates, coordinates);
    QFETCH(std::optional<Components>, expected);
    QCOMPARE(gamutMappedComponents(space, coordinates), expected);
}

QTEST_APPLESS_MAIN(tst_CssSpaces)
#include "tst_CssSpaces.moc"
