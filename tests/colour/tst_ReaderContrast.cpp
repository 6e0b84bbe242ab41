#include "colour/ReaderContrast.h"

#include <QTest>

#include <array>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Measure)
Q_DECLARE_METATYPE(colour::Sight)
Q_DECLARE_METATYPE(colour::Target)

namespace colour {
char* toString(const Sight& sight)
{
    return QTest::toString(sightKey(sight));
}
} // namespace colour

namespace {

Components rgb(int rrggbb)
{
    return {rrggbb >> 16, rrggbb >> 8 & 0xFF, rrggbb & 0xFF};
}

Components grey(int level)
{
    return {level, level, level};
}

} // namespace

class tst_ReaderContrast : public QObject
{
    Q_OBJECT
private slots:
    void targetsAndReaders_data();
    void targetsAndReaders();
    void lowestOverAllReaders_data();
    void lowestOverAllReaders();
    void firstOfEqualLowest();
};

void tst_ReaderContrast::targetsAndReaders_data()
{
    QTest::addColumn<Components>("text");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Sight>("reader");
    QTest::addColumn<bool>("reached");
    const Components white = grey(255);
    const Sight normal;
    // Ratios worked by hand from the sRGB curve: #767676 4.54:1 and #777777 4.48:1 on white, #595959 7.005:1 and
    // #5A5A5A 6.897:1.
    QTest::newRow("#767676 on white, AA") << grey(0x76) << white << Target::WcagAA << normal << true;
    QTest::newRow("#777777 on white, AA") << grey(0x77) << white << Target::WcagAA << normal << false;
    QTest::newRow("#595959 on white, AAA") << grey(0x59) << white << Target::WcagAAA << normal << true;
    QTest::newRow("#5A5A5A on white, AAA") << grey(0x5A) << white << Target::WcagAAA << normal << false;
    // Lc by the published APCA-W3 0.0.98G-4g formula: #888888 63.1, #6E6E6E 75.2, #707070 74.3 and #4A4A4A 90.3 on
    // white, white on #606060 -86.5, which reaches 75 by its absolute value.
    QTest::newRow("#888888 on white, Lc 60") << grey(0x88) << white << Target::ApcaLc60 << normal << true;
    QTest::newRow("#888888 on white, Lc 75") << grey(0x88) << white << Target::ApcaLc75 << normal << false;
    QTest::newRow("#6E6E6E on white, Lc 75") << grey(0x6E) << white << Target::ApcaLc75 << normal << true;
    QTest::newRow("#707070 on white, Lc 75") << grey(0x70) << white << Target::ApcaLc75 << normal << false;
    QTest::newRow("#4A4A4A on white, Lc 90") << grey(0x4A) << white << Target::ApcaLc90 << normal << true;
    QTest::newRow("white on #606060, Lc 75") << white << grey(0x60) << Target::ApcaLc75 << normal << true;
    QTest::newRow("white on #606060, Lc 90") << white << grey(0x60) << Target::ApcaLc90 << normal << false;
    // With colorspacious's protanopia: #0000EE on #C0C0C0 is 5.17:1 to normal vision, 3.29:1 to a protanope.
    QTest::newRow("#0000EE on #C0C0C0, AA, normal") << rgb(0x0000EE) << grey(0xC0) << Target::WcagAA << normal << true;
    QTest::newRow("#0000EE on #C0C0C0, AA, protanopia")
        << rgb(0x0000EE) << grey(0xC0) << Target::WcagAA << Sight(Vision::Protanopia) << false;
}

void tst_ReaderContrast::targetsAndReaders()
{
    QFETCH(Components, text);
    QFETCH(Components, background);
    QFETCH(Target, target);
    QFETCH(Sight, reader);
    QFETCH(bool, reached);
    QCOMPARE(targetRequirement(target, background).reachedBy(text, reader), reached);
}

void tst_ReaderContrast::lowestOverAllReaders_data()
{
    QTest::addColumn<Components>("text");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<Sight>("reader");
    // Worked in Python over the 32 readers: each colour through colorspacious's sRGB1+CVD to linear light (the
    // luminance row in every channel for achromatopsia), clamped, then the WCAG ratio, or the sRGB curve and the
    // APCA-W3 formula. Most pairs are worst for a dichromacy; these are not, and the two measures can differ.
    QTest::newRow("#2E8B57 on white, ratio")
        << rgb(0x2E8B57) << grey(255) << Measure::WcagRatio << 3.961774082693269 << Sight(Vision::Protanopia);
    QTest::newRow("#7C4437 on #734DF1, ratio") << rgb(0x7C4437) << rgb(0x734DF1) << Measure::WcagRatio
                                               << 1.4080807987569308 << Sight(Vision::Deuteranopia, 50);
    QTest::newRow("#7C4437 on #734DF1, Lc")
        << rgb(0x7C4437) << rgb(0x734DF1) << Measure::ApcaLc << 8.584764728677689 << Sight(Vision::Deuteranopia, 50);
    QTest::newRow("#D638FD on #061C20, ratio")
        << rgb(0xD638FD) << rgb(0x061C20) << Measure::WcagRatio << 4.349949791461215 << Sight(Vision::Protanopia, 90);
    QTest::newRow("#D638FD on #061C20, Lc, negative")
        << rgb(0xD638FD) << rgb(0x061C20) << Measure::ApcaLc << -33.86191039657632 << Sight(Vision::Protanopia, 80);
    QTest::newRow("#79020D on #B7AF41, ratio, fails AA where tritanopia passes")
        << rgb(0x79020D) << rgb(0xB7AF41) << Measure::WcagRatio << 4.466390584145125 << Sight(Vision::Tritanopia, 90);
}

void tst_ReaderContrast::lowestOverAllReaders()
{
    QFETCH(Components, text);
    QFETCH(Components, background);
    QFETCH(Measure, measure);
    QFETCH(double, contrast);
    QFETCH(Sight, reader);
    const LowestContrast lowest = lowestContrast(measure, text, background, allReaders());
    QCOMPARE(lowest.reader, reader);
    QVERIFY2(qAbs(lowest.contrast - contrast) < 1e-9, qPrintable(QString::number(lowest.contrast, 'g', 17)));
}

void tst_ReaderContrast::firstOfEqualLowest()
{
    // Text in the background's own colour is 1:1 and Lc 0 to every reader.
    const Components c = rgb(0x3366CC);
    const std::array<Sight, 2> tritanFirst{Sight(Vision::Tritanopia), Sight()};
    const std::array<Sight, 2> normalFirst{Sight(), Sight(Vision::Tritanopia)};
    QCOMPARE(lowestContrast(Measure::WcagRatio, c, c, tritanFirst).reader, Sight(Vision::Tritanopia));
    QCOMPARE(lowestContrast(Measure::WcagRatio, c, c, normalFirst).reader, Sight());
    QCOMPARE(lowestContrast(Measure::ApcaLc, c, c, tritanFirst).reader, Sight(Vision::Tritanopia));
    QCOMPARE(lowestContrast(Measure::WcagRatio, c, c, tritanFirst).contrast, 1.0);
    // No readers: normal vision's.
    const LowestContrast none = lowestContrast(Measure::WcagRatio, rgb(0x0000EE), grey(0xC0), {});
    QCOMPARE(none.reader, Sight());
    QVERIFY(qAbs(none.contrast - 5.1652440447380386) < 1e-9);
}

QTEST_APPLESS_MAIN(tst_ReaderContrast)
#include "tst_ReaderContrast.moc"
