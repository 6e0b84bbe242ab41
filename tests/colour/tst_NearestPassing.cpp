#include "colour/NearestPassing.h"

#include "colour/ColorDifference.h"
#include "colour/Contrast.h"
#include "colour/LinearLight.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Vision)
Q_DECLARE_METATYPE(std::optional<colour::Components>)

namespace colour {
char* toString(const std::optional<Components>& c)
{
    if (!c)
        return QTest::toString(QStringLiteral("nothing"));
    return QTest::toString(QStringLiteral("#") + hexText(*c));
}
} // namespace colour

namespace {

Components rgb(int rrggbb)
{
    return {rrggbb >> 16, rrggbb >> 8 & 0xFF, rrggbb & 0xFF};
}

// The rule itself, colour by colour over the whole cube (Lab of a linear table, as labFromSrgb converts), spread
// over the cores. Each thread takes rising keys and
// keeps the first of equal distances; the merge keeps the lowest key of the best distance.
std::optional<Components> fullScan(Components own, Components background, Vision vision, double minimumRatio)
{
    const Components seenBackground = simulateVision(background, vision);
    const Lab ownLab = labFromSrgb(own);
    std::array<double, 256> linear{};
    for (int i = 0; i < 256; ++i)
        linear[static_cast<std::size_t>(i)] = linearFromComponent(i);
    const int threadCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    struct Best
    {
        double distance = std::numeric_limits<double>::infinity();
        int key = -1;
    };
    std::vector<Best> bests(static_cast<std::size_t>(threadCount));
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            Best& best = bests[static_cast<std::size_t>(t)];
            for (int key = t; key < 1 << 24; key += threadCount) {
                const Components c = rgb(key);
                const double d = deltaE2000(ownLab, labFromLinearSrgb(linear[static_cast<std::size_t>(c.red)],
                                                                      linear[static_cast<std::size_t>(c.green)],
                                                                      linear[static_cast<std::size_t>(c.blue)]));
                if (d < best.distance && contrastRatio(simulateVision(c, vision), seenBackground) >= minimumRatio)
                    best = {d, key};
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const Best best = *std::min_element(bests.begin(), bests.end(), [](const Best& x, const Best& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.key < y.key);
    });
    if (best.key < 0)
        return std::nullopt;
    return rgb(best.key);
}

} // namespace

class tst_NearestPassing : public QObject
{
    Q_OBJECT
private slots:
    void nearest_data();
    void nearest();
    void searchAgreesWithAFullScan_data();
    void searchAgreesWithAFullScan();
};

void tst_NearestPassing::nearest_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("minimumRatio");
    QTest::addColumn<std::optional<Components>>("nearest");
    // A full scan in node with colorjs.io 0.7.1 for Lab and CIEDE2000 and the simulation and contrast written
    // out in JavaScript.
    QTest::newRow("#EE0000 on #C0C0C0, protanopia")
        << rgb(0xEE0000) << rgb(0xC0C0C0) << Vision::Protanopia << 4.5 << std::optional(rgb(0xD80200));
    QTest::newRow("#0000EE on #C0C0C0, deuteranopia")
        << rgb(0x0000EE) << rgb(0xC0C0C0) << Vision::Deuteranopia << 4.5 << std::optional(rgb(0x0102E1));
    QTest::newRow("#0000EE on #C0C0C0, tritanopia")
        << rgb(0x0000EE) << rgb(0xC0C0C0) << Vision::Tritanopia << 4.5 << std::optional(rgb(0x2604CD));
    QTest::newRow("#2E8B57 on white, tritanopia")
        << rgb(0x2E8B57) << rgb(0xFFFFFF) << Vision::Tritanopia << 4.5 << std::optional(rgb(0x2F8754));
    QTest::newRow("#777777 on white, normal")
        << rgb(0x777777) << rgb(0xFFFFFF) << Vision::Normal << 4.5 << std::optional(rgb(0x767676));
    QTest::newRow("#551A8B on black, achromatopsia")
        << rgb(0x551A8B) << rgb(0x000000) << Vision::Achromatopsia << 4.5 << std::optional(rgb(0x9654D5));
    QTest::newRow("#FFFF00 on #777777, where only dark colours pass")
        << rgb(0xFFFF00) << rgb(0x777777) << Vision::Normal << 4.5 << std::optional(rgb(0x090700));
    // By hand: only black on white reaches 21:1, black on white passes as it is (white and black are seen
    // unchanged), and no pair reaches more than 21:1.
    QTest::newRow("#FF0000 on white at 21:1, black alone")
        << rgb(0xFF0000) << rgb(0xFFFFFF) << Vision::Normal << 21.0 << std::optional(rgb(0x000000));
    QTest::newRow("black on white passes as it is")
        << rgb(0x000000) << rgb(0xFFFFFF) << Vision::Deuteranopia << 4.5 << std::optional(rgb(0x000000));
    QTest::newRow("nothing reaches 21.5:1")
        << rgb(0x808080) << rgb(0xFFFFFF) << Vision::Normal << 21.5 << std::optional<Components>();
}

void tst_NearestPassing::nearest()
{
    QFETCH(Components, own);
    QFETCH(Components, background);
    QFETCH(Vision, vision);
    QFETCH(double, minimumRatio);
    QFETCH(std::optional<Components>, nearest);
    QCOMPARE(nearestPassingColor(own, background, vision, minimumRatio), nearest);
}

void tst_NearestPassing::searchAgreesWithAFullScan_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("minimumRatio");
    QTest::newRow("#5B6EBB on #C6ABFC, tritanopia, 7:1") << rgb(0x5B6EBB) << rgb(0xC6ABFC) << Vision::Tritanopia << 7.0;
}

void tst_NearestPassing::searchAgreesWithAFullScan()
{
    QFETCH(Components, own);
    QFETCH(Components, background);
    QFETCH(Vision, vision);
    QFETCH(double, minimumRatio);
    const std::optional<Components> scanned = fullScan(own, background, vision, minimumRatio);
    QVERIFY(scanned.has_value());
    QCOMPARE(nearestPassingColor(own, background, vision, minimumRatio), scanned);
}

QTEST_APPLESS_MAIN(tst_NearestPassing)
#include "tst_NearestPassing.moc"
