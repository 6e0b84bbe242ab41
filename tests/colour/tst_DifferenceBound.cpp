/*
 * Tests two lower bounds on the CIEDE2000 difference between a colour and a box of sRGB colours.
 * For each family of colour and box the test draws 3000 samples, builds the box in Lab, and asks
 * that the rough bound stay at or below the closer one, and the closer one at or below the least
 * difference found by trying the box's colours one by one. A bound of zero would pass all that, so
 * a last test on a fixed pair asks for closeness too.
 */
#include "colour/DifferenceBound.h"

#include "colour/ColorRules.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <random>

using namespace colour;

namespace {

// Where the colour and the box are drawn from.
enum class Family { Anywhere, Neighbours, OppositeHues, Blues, NearGrey };

// The least CIEDE2000 from `own` to the colours of a box, colour by colour.
double leastDifference(const Lab& own, Components lo, Components hi)
{
    // Both corners belong to the box. With lo above hi on a channel no colour is tried and
    // infinity comes back, which any finite bound would satisfy.
    double least = std::numeric_limits<double>::infinity();
    for (int r = lo.red; r <= hi.red; ++r)
        for (int g = lo.green; g <= hi.green; ++g)
            for (int b = lo.blue; b <= hi.blue; ++b)
                least = std::min(least, deltaE2000(own, labFromSrgb({r, g, b})));
    return least;
}

QString text(Components c)
{
    return QLatin1Char('#') + hexText(c);
}

} // namespace

Q_DECLARE_METATYPE(Family)

class tst_DifferenceBound : public QObject
{
    Q_OBJECT
private slots:
    void neverAboveTheLeastDifference_data();
    void neverAboveTheLeastDifference();
    void closeWhereTheHueTermIsWeak();
};

void tst_DifferenceBound::neverAboveTheLeastDifference_data()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("anywhere") << Family::Anywhere;
    QTest::newRow("boxes around the colour") << Family::Neighbours;
    // Magentas and greenish greys: the mean hue of such a pair can jump by 180 degrees.
    QTest::newRow("opposite hues") << Family::OppositeHues;
    // Around 275 degrees the hue rotation term is at its strongest.
    QTest::newRow("blues") << Family::Blues;
    QTest::newRow("near grey, where hues turn fast") << Family::NearGrey;
}

void tst_DifferenceBound::neverAboveTheLeastDifference()
{
    QFETCH(Family, family);
    // The seed is fixed and starts anew for each row, so a failing sample comes up again on the
    // next run.
    std::mt19937 random(27);
    const auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
    // Keeps the low corner where the whole box fits in 0..255: with side 5 it stops at 251, and
    // the high corner is then 255.
    const auto clamp = [](int v, int side) { return std::clamp(v, 0, 256 - side); };
    for (int sample = 0; sample < 3000; ++sample) {
        // At most 5 levels a channel, so 125 colours a box, which bounds the work of
        // leastDifference.
        const int side = 1 + upTo(4);
        Components own{upTo(255), upTo(255), upTo(255)};
        Components lo{clamp(upTo(255), side), clamp(upTo(255), side), clamp(upTo(255), side)};
        switch (family) {
        case Family::Anywhere:
            break;
        case Family::Neighbours:
            // The box starts 0 to side + 8 below the colour on each channel, so some boxes hold
            // the colour itself. There the least difference is 0 and a positive bound fails.
            lo = {clamp(own.red - upTo(side + 8), side), clamp(own.green - upTo(side + 8), side),
                  clamp(own.blue - upTo(side + 8), side)};
            break;
        case Family::OppositeHues: {
            own = {160 + upTo(95), upTo(99), 140 + upTo(115)};
            const int base = 40 + upTo(179);
            // Before clamping, red starts between base - 10 and base + 1, green and blue between
            // base and base + 19, so red is seldom the largest.
            lo = {clamp(base - 10 + upTo(11), side), clamp(base + upTo(19), side), clamp(base + upTo(19), side)};
            break;
        }
        case Family::Blues:
            own = {upTo(120), upTo(100), 120 + upTo(135)};
            lo = {clamp(own.red + upTo(60) - 30, side), clamp(own.green + upTo(60) - 30, side),
                  clamp(own.blue + upTo(60) - 30, side)};
            break;
        case Family::NearGrey: {
            const int grey = upTo(255);
            own = {std::clamp(grey + upTo(6) - 3, 0, 255), std::clamp(grey + upTo(6) - 3, 0, 255),
                   std::clamp(grey + upTo(6) - 3, 0, 255)};
            lo = {clamp(grey + upTo(40) - 20, side), clamp(grey + upTo(40) - 20, side),
                  clamp(grey + upTo(40) - 20, side)};
            break;
        }
        }
        const Components hi{lo.red + side - 1, lo.green + side - 1, lo.blue + side - 1};
        const Lab ownLab = labFromSrgb(own);
        const LabBox box = labBox(linearFromComponents(lo), linearFromComponents(hi));
        const double bound = differenceBound(ownLab, box);
        const double least = leastDifference(ownLab, lo, hi);
        // Compared without tolerance: a bound that is above the least by rounding alone fails, and
        // 12 digits let so small a gap show in the message.
        QVERIFY2(bound <= least, qPrintable(QStringLiteral("%1 to %2..%3: bound %4, least %5")
                                                .arg(text(own), text(lo), text(hi))
                                                .arg(bound, 0, 'g', 12)
                                                .arg(least, 0, 'g', 12)));
        QVERIFY(roughDifferenceBound(ownLab, box) <= bound);
    }
}

void tst_DifferenceBound::closeWhereTheHueTermIsWeak()
{
    // Red to a pale pink box: the mean hue stays near 30 degrees, far from 275, so the closer bound comes within a
    // tenth of the least difference, and above the rough one.
    const Lab red = labFromSrgb({0xEE, 0, 0});
    const Components lo{250, 190, 180};
    const Components hi{251, 191, 181};
    const LabBox box = labBox(linearFromComponents(lo), linearFromComponents(hi));
    const double least = leastDifference(red, lo, hi);
    QVERIFY2(differenceBound(red, box) > 0.9 * least, qPrintable(QString::number(differenceBound(red, box))));
    QVERIFY(differenceBound(red, box) > roughDifferenceBound(red, box));
}

QTEST_APPLESS_MAIN(tst_DifferenceBound)
#include "tst_DifferenceBound.moc"
